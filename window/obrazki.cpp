/*
 * Fills the picture path tables: the fixed paths under a constant prefix, the player pictures
 * under the installation folder, and the square and tile pictures under the current TileFolder.
 * The Build functions must run before bitmaps load from these tables, and again when TileFolder
 * changes; the Free functions release the strings' storage.
 */
#include "window/obrazki.h"

#include "model/opcje.h"
#include "platform/instalacja.h"

#define ZK_GRAF "Program Files\\Venk's Zertanik Dezoze EN\\graf/"

// The table is positional: each path belongs to the FixedPicture enumerator of the same index, so
// the two lists must change together.
const char* const FixedPicturePaths[FixedPictureCount] = {
    ZK_GRAF "pzmn.JPG",     ZK_GRAF "btn3tak.JPG",  ZK_GRAF "btn3nie.JPG",
    ZK_GRAF "btn3pol.JPG",  ZK_GRAF "btn3inne.JPG", ZK_GRAF "btn3wym.JPG",
    ZK_GRAF "btn3pas.JPG",  ZK_GRAF "btn3go.JPG",   ZK_GRAF "worek.JPG",
    ZK_GRAF "btn5strt.JPG", ZK_GRAF "btn5opc.JPG",  ZK_GRAF "btn5ok.JPG",
    ZK_GRAF "btn5tlo.JPG",  ZK_GRAF "btn5slow.JPG", ZK_GRAF "btn5klfn.JPG",
    ZK_GRAF "btn5klag.JPG", ZK_GRAF "btn5tmt.JPG",  ZK_GRAF "stojak4.JPG",
    ZK_GRAF "sswczyt.JPG",  ZK_GRAF "btn5pom.JPG",  ZK_GRAF "btnzamk.JPG",
};

std::string PlayerPicturePaths[SeatTypeCount];
std::string SquarePicturePaths[SquarePictureCount];
std::string TilePicturePaths[LetterIndexCount];
std::string BlankTilePicturePaths[LetterIndexCount];

namespace {

std::string Folder() { return TileFolder ? TileFolder : ""; }

} // namespace

void BuildPlayerPicturePaths()
{
    const std::string graf = std::string(InstallFolder) + "graf/";
    PlayerPicturePaths[HumanSeat] = graf + "czlo.JPG";
    // The digit after "cpu" is the strength, found by its place in the name.
    std::string cpu = graf + "cpu1.JPG";
    // Three characters past the folder is the '1' in "cpu1.JPG". Each level is written there as a
    // single digit, so level 3 gives cpu3.JPG, and levels must stay within 0 to 9.
    const std::size_t digit = graf.size() + 3;
    for (int level = LevelI; level <= LevelIV; ++level) {
        cpu[digit] = static_cast<char>('0' + level);
        PlayerPicturePaths[ComputerSeat(level)] = cpu;
    }
    PlayerPicturePaths[NoPlayerSeat] = graf + "nikt.JPG";
}

void BuildSquarePicturePaths()
{
    // These names are listed in SquarePicture order, and each carries its own leading slash,
    // joined straight to the folder.
    static const char* const names[SquarePictureCount] = {
        "/pblank.JPG", "/p1pkt.JPG", "/p2pkt.JPG", "/p3pkt.JPG",
        "/p5pkt.JPG",  "/p2r.JPG",   "/p3r.JPG",   "/pstrt.JPG"};
    const std::string folder = Folder();
    for (int k = 0; k < SquarePictureCount; ++k)
        SquarePicturePaths[k] = folder + names[k];
}

void FreeSquarePicturePaths()
{
    for (std::string& p : SquarePicturePaths)
        std::string().swap(p);
}

bool HasTilePicture(int i)
{
    const Tile c = IndexLetter(i);
    return c == BlankTile || IsLetterTile(c);
}

void BuildTilePicturePaths()
{
    const std::string folder = Folder();
    for (int i = 0; i < LetterIndexCount; ++i) {
        // Indices without tiles (0, 'Y', 'Z') get no picture at all.
        const Tile face = HasTilePicture(i) ? TileFaceChar(IndexLetter(i)) : 0;
        // A face of ' ' gets one file for both tables; 0 empties both paths, so a rebuild for
        // another folder leaves no name from the previous one.
        if (face == ' ') {
            TilePicturePaths[i] = BlankTilePicturePaths[i] = folder + "/blank.JPG";
        } else if (face) {
            TilePicturePaths[i] = folder + "/pl" + static_cast<char>(face) + ".JPG";
            BlankTilePicturePaths[i] = folder + "/plb" + static_cast<char>(face) + ".JPG";
        } else {
            TilePicturePaths[i].clear();
            BlankTilePicturePaths[i].clear();
        }
    }
}

void FreeTilePicturePaths()
{
    for (int i = 0; i < LetterIndexCount; ++i) {
        std::string().swap(TilePicturePaths[i]);
        std::string().swap(BlankTilePicturePaths[i]);
    }
}
