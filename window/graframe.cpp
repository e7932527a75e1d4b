/*
 * Builds and tears down the game window. The constructor creates the front buffer, loads the board
 * layout, the tile picture paths and the bitmaps, then creates the picture buttons from those
 * bitmaps and the caption menu, and finally tells the player which files failed. The destructor
 * releases the bitmaps, the tile paths, the board sets and the game, clears the global window
 * pointer when it is this window, and shows the start window again.
 */
#include "window/graframe.h"

#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/menu.h>

#include "model/gra.h"
#include "model/opcje.h"
#include "model/plansza.h"
#include "platform/instalacja.h"
#include "platform/komunikat.h"
#include "platform/urzadzenie.h"
#include "window/ekran.h"
#include "window/tlo.h"

GraFrame* TheGraFrame = nullptr;
wxFrame* TheStartWindow = nullptr;

wxBEGIN_EVENT_TABLE(GraFrame, wxFrame)
    EVT_PAINT(GraFrame::OnPaint)
    EVT_MOUSE_EVENTS(GraFrame::OnMouse)
    EVT_MOUSE_CAPTURE_LOST(GraFrame::OnMouseCaptureLost)
    // First of the buttons: it passes every press on to the button's own entry.
    EVT_BUTTON(wxID_ANY, GraFrame::OnAnyButton)
    EVT_BUTTON(ID_BTN_PASS, GraFrame::OnPassButton)
    EVT_BUTTON(ID_BTN_PUT, GraFrame::OnPutButton)
    EVT_BUTTON(ID_BTN_EXCHANGE, GraFrame::OnExchangeButton)
    EVT_BUTTON(ID_BTN_YES, GraFrame::OnYesButton)
    EVT_BUTTON(ID_BTN_NO, GraFrame::OnNoButton)
    EVT_BUTTON(ID_BTN_GO, GraFrame::OnGoButton)
    EVT_BUTTON(ID_BTN_VIEW, GraFrame::OnToggleBoardView)
    EVT_BUTTON(ID_BTN_CLOSE, GraFrame::OnBackToMenu)
wxEND_EVENT_TABLE()

void DrawIfOk(wxDC& dc, const wxBitmap* bitmap, int x, int y)
{
    // A bitmap that is skipped reports no area, so it widens no refresh.
    if (!bitmap || !bitmap->IsOk())
        return;
    dc.DrawBitmap(*bitmap, x, y, false);
    Touched(dc, wxRect(wxPoint(x, y), bitmap->GetSize()));
}

namespace {

// Whether a square or tile picture of the picture folder did not load; fault
// then names the folder when it is missing, else the first such picture.
bool PictureFolderFault(const GraFrame& frame, FileFault& fault)
{
    std::vector<const std::string*> failed;
    for (int k = 0; k < SquarePictureCount; ++k)
        if (!frame.SquareBitmaps[k]->IsOk())
            failed.push_back(&SquarePicturePaths[k]);
    // The total is the square pictures plus two, plain and blank, for each tile index with a
    // picture: with 8 square pictures and 3 such indices it is 14, and 2 failures read (2 of the
    // folder's 14 pictures did not load).
    int pictures = SquarePictureCount;
    for (int i = 0; i < LetterIndexCount; ++i)
        if (HasTilePicture(i)) {
            pictures += 2;
            if (!frame.TileBitmaps[i]->IsOk())
                failed.push_back(&TilePicturePaths[i]);
            if (!frame.BlankTileBitmaps[i]->IsOk())
                failed.push_back(&BlankTilePicturePaths[i]);
        }
    if (failed.empty())
        return false;
    // A null TileFolder is looked up as an empty path; a folder that is missing or is not a
    // directory accounts for every failure, so no file is named.
    const std::string folder = RealPath(TileFolder ? TileFolder : "");
    struct stat st;
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        RefuseFile(&fault, "picture folder", folder, "no such folder");
        return true;
    }
    const std::string first = RealPath(failed.front()->c_str());
    // Only the first failure is named; a file that exists yet did not load is reported as
    // unreadable, not as absent.
    const char* what = access(first.c_str(), F_OK) == 0 ? "it is no JPEG picture the game can read"
                                                         : "no such file";
    RefuseFile(&fault, PictureKind, first,
               std::string(what) + " (" + std::to_string(failed.size()) + " of the folder's "
                   + std::to_string(pictures) + " pictures did not load)");
    return true;
}

} // namespace

void CopyMessage(char* line, const char* text)
{
    // strncpy writes no terminator when text has 99 bytes or more, so the last byte is set: a
    // 120-byte text keeps its first 99 bytes.
    std::strncpy(line, text, MessageLineBytes - 1);
    line[MessageLineBytes - 1] = 0;
}

GraFrame::GraFrame(const wxString& title, const wxPoint& pos, const wxSize& size, long style)
{
    Create(nullptr, wxID_ANY, title, pos, size, style, "frame");
    // Depth -1 takes the display's depth; the buffer stays uncomposed until the first paint or
    // Redraw.
    frontBuffer.Create(GameWindowSize.x, GameWindowSize.y, -1);

    tura = TheGra ? Tura(*TheGra) : Tura{};
    CopyMessage(hintLine1, "The first word must cross");
    CopyMessage(hintLine2, "the central field");
    statusLine[0] = 0;

    FileFault layoutFault;
    // A nonzero result means the layout failed and the board has no premium squares; the fault is
    // kept so it can be told once the window is built.
    const bool plainBoard = InitPlansza(LayoutPath, &layoutFault) != 0;
    // Paths come first, since LoadBitmaps reads them; the bitmaps load before the buttons take
    // their pictures and before PictureFolderFault checks them.
    BuildTilePicturePaths();
    LoadBitmaps();

    const struct {
        // A reference to the member pointer, so the loop stores each new button in its field.
        wxBitmapButton*& button;
        int id;
        int picture;
        wxPoint pos;
        wxSize size;
    } buttons[] = {
        {viewButton, ID_BTN_VIEW, BtnView, {5, 245}, {50, 20}},
        {putButton, ID_BTN_PUT, BtnPut, {65, 245}, {50, 20}},
        {passButton, ID_BTN_PASS, BtnPass, {5, 215}, {50, 20}},
        {exchangeButton, ID_BTN_EXCHANGE, BtnExchange, {65, 215}, {50, 20}},
        {yesButton, ID_BTN_YES, BtnYes, {129, 245}, {50, 20}},
        {noButton, ID_BTN_NO, BtnNo, {187, 245}, {50, 20}},
        {goButton, ID_BTN_GO, BtnGo, {0, 240}, {240, 30}},
        {closeButton, ID_BTN_CLOSE, BtnClose, {220, 0}, {20, 20}},
    };
    for (const auto& b : buttons)
        b.button = CreatePictureButton(this, b.id, *buttonBitmaps[b.picture], b.pos, b.size);
    // GO serves only between turns of two or more humans, so otherwise it starts hidden, as it
    // does when there is no game.
    if (!TheGra || TheGra->humans < 2)
        goButton->Show(false);

    // One menu without items: its title is the status caption.
    menuBar = new wxMenuBar(wxMB_DOCKABLE);
    menuBar->Append(new wxMenu(0L), " ");
    SetMenuBar(menuBar);
    // The bar lies outside the client area; keep the client area the game's size.
    KeepClientSize(this, GameWindowSize);

    UpdateControls(false);

    std::vector<std::string> told;
    if (plainBoard)
        told.push_back(FaultParagraph(layoutFault, "The game is played on a board without "
                                                   "premium squares."));
    FileFault pictureFault;
    if (PictureFolderFault(*this, pictureFault))
        told.push_back(FaultParagraph(pictureFault, "Squares without a picture are black. Tiles "
                                                    "without one are not drawn: such a tile looks "
                                                    "like an empty rack slot or square, yet it is "
                                                    "there and plays as any other."));
    TellPlayer(told);
}

GraFrame::~GraFrame()
{
    FreePlanszaSets();
    FreeTilePicturePaths();
    hintLine1[0] = hintLine2[0] = statusLine[0] = 0;
    backgroundBitmap.reset();
    rackBitmap.reset();
    exchangeSlotBitmap.reset();
    bagBitmap.reset();
    for (auto& b : SquareBitmaps)
        b.reset();
    if (TheGra) {
        // The window owns the game; the global is cleared so no later code reaches the deleted
        // object.
        delete TheGra;
        TheGra = nullptr;
    }
    for (auto& b : buttonBitmaps)
        b.reset();
    hoverSquare = Punkt{-1, -1};
    for (int i = 0; i < LetterIndexCount; ++i)
        if (HasTilePicture(i)) {
            TileBitmaps[i].reset();
            BlankTileBitmaps[i].reset();
        }
    if (TheGraFrame == this)
        TheGraFrame = nullptr;
    if (TheStartWindow)
        TheStartWindow->Show(true);
}

void GraFrame::LoadBitmaps()
{
    // A file that fails to load leaves an empty bitmap, which is never drawn.
    auto load = [](const char* path) { return std::make_unique<wxBitmap>(LoadPicture(path)); };
    backgroundBitmap = load(BackgroundPath);
    rackBitmap = load(FixedPicturePaths[PicRack]);
    for (int k = 0; k < SquarePictureCount; ++k)
        SquareBitmaps[k] = load(SquarePicturePaths[k].c_str());
    exchangeSlotBitmap = load(FixedPicturePaths[PicExchangeSlot]);
    // Maps each button slot to its fixed picture, since the two enums list the buttons in
    // different orders.
    const struct { int bitmap, picture; } buttons[] = {
        {BtnYes, PicYes},   {BtnNo, PicNo},       {BtnPut, PicPut},      {BtnView, PicView},
        {BtnExchange, PicExchange}, {BtnClose, PicClose}, {BtnPass, PicPass}, {BtnGo, PicGo}};
    for (const auto& b : buttons)
        buttonBitmaps[b.bitmap] = load(FixedPicturePaths[b.picture]);
    bagBitmap = load(FixedPicturePaths[PicBag]);
    for (int i = 0; i < LetterIndexCount; ++i)
        if (HasTilePicture(i)) {
            TileBitmaps[i] = load(TilePicturePaths[i].c_str());
            BlankTileBitmaps[i] = load(BlankTilePicturePaths[i].c_str());
        }
}
