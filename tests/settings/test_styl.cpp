/*
 * Tests reading and applying a style file, a settings record that is cut off at or after its
 * highlight colour. The StyleTest fixture starts every case from the default option paths. Each
 * test writes bytes into the temporary folder, calls ReadStyleFile or ApplyStyleFile, then checks
 * the global options. A style takes only the background path, the tile folder and both colours. A
 * refused style leaves every option, and the record handed to ReadStyleFile, as they were.
 */
#include "menu/styl.h"

#include <cstring>
#include <string>

#include "menu/plik_ustawien.h"
#include "tests/settings/settings_fixture.h"

namespace {

Bytes StyleBytes(const std::string& background, const std::string& folder)
{
    // The record also carries a dictionary path and a confirmation flag, so the tests can check
    // that a style takes neither.
    return RecordBytes(background, folder, {200, 100, 50}, {1, 2, 3});
}

} // namespace

class StyleTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // Applied and refused styles are checked against these defaults, so they must be set
        // before each test.
        SetDefaultOptionPaths();
    }
    // The state of every option after SetUp; a refused style must leave all six of them so.
    void ExpectOptionsUnchanged() const
    {
        EXPECT_STREQ(BackgroundPath, DefaultBackgroundPath);
        EXPECT_STREQ(DictionaryPath, DefaultDictionaryPath);
        EXPECT_STREQ(TileFolder, DefaultTileFolder);
        EXPECT_EQ(TextColour, InitialTextColour);
        EXPECT_EQ(HighlightColour, InitialHighlightColour);
        EXPECT_EQ(ConfirmComputerMove, 0);
    }
};

TEST_F(StyleTest, ValidStyleChangesOnlyBackgroundFolderAndColours)
{
    // 712 bytes end at the highlight's blue byte, the last one a style needs; 713 adds the
    // confirmation byte, which is ignored either way.
    for (const std::size_t length : {std::size_t(712), std::size_t(713)}) {
        // 88 characters is the longest tile folder accepted; 89 is refused in the next test.
        Bytes bytes = StyleBytes("graf/tlo/tlo1.JPG", std::string(88, 'f'));
        bytes.resize(length);
        const std::string path = dir.Write("style/s.tmt", bytes);
        ASSERT_EQ(ApplyStyleFile(path.c_str()), 0) << length;
        EXPECT_STREQ(BackgroundPath, "graf/tlo/tlo1.JPG");
        EXPECT_EQ(TileFolder, std::string(88, 'f'));
        EXPECT_EQ(TextColour, (Rgb{200, 100, 50}));
        EXPECT_EQ(HighlightColour, (Rgb{1, 2, 3}));
        EXPECT_STREQ(DictionaryPath, DefaultDictionaryPath);
        EXPECT_EQ(ConfirmComputerMove, 0);
        // Puts the defaults back, so the second length starts from the same options as the first.
        ResetOptions();
        SetDefaultOptionPaths();
    }
}

TEST_F(StyleTest, BadStyleChangesNothing)
{
    const Bytes good = StyleBytes("graf/tlo/tlo1.JPG", "graf/plansza/noc");
    Bytes shortFile = good, background = good, folder = good;
    // 711 bytes lose the highlight colour's blue byte at offset 711.
    shortFile.resize(711);
    // Filling all 100 bytes of a field leaves it without its ending NUL.
    std::memset(background.data(), 'b', 100);
    std::memset(folder.data() + 200, 'f', 100);
    const struct { const char* what; Bytes bytes; const char* reason; } cases[] = {
        {"empty", {}, "it is shorter than a style (0 of 712 bytes)"},
        {"paths only", Bytes(good.begin(), good.begin() + 300),
         "it is shorter than a style (300 of 712 bytes)"},
        {"no highlight blue", shortFile, "it is shorter than a style (711 of 712 bytes)"},
        {"background without NUL", background, "its background picture path is empty or damaged"},
        {"folder without NUL", folder, "its picture folder path is empty or damaged"},
        {"folder too long", StyleBytes("b", std::string(89, 'f')),
         "its picture folder path is too long"},
        {"empty folder", StyleBytes("b", ""), "its picture folder path is empty or damaged"},
        {"empty background", StyleBytes("", "graf/plansza/noc"),
         "its background picture path is empty or damaged"}};
    for (const auto& c : cases) {
        const std::string path = dir.Write("style/bad.tmt", c.bytes);
        Ustawienia style;
        std::strcpy(style.TileFolder, "kept");
        // ReadStyleFile refuses before it writes into the record, so its tile folder keeps the
        // value set just before.
        EXPECT_EQ(ReadStyleFile(path.c_str(), style), 1) << c.what;
        EXPECT_STREQ(style.TileFolder, "kept") << c.what;
        FileFault fault;
        EXPECT_EQ(ApplyStyleFile(path.c_str(), &fault), 1) << c.what;
        // The fault text joins the file kind, the quoted path and the reason.
        EXPECT_EQ(fault.Text(), "style file '" + path + "': " + c.reason) << c.what;
        ExpectOptionsUnchanged();
    }
    // A missing style file is refused too, with no option changed.
    EXPECT_EQ(ApplyStyleFile((dir.Path() + "/style/missing.tmt").c_str()), 1);
    ExpectOptionsUnchanged();
}

TEST_F(StyleTest, ShippedStylesSwitchBetweenThePictureSets)
{
    const struct { const char* file; const char* background; const char* folder; } shipped[] = {
        {"rozm.tmt", "graf/tlo/tlo2.JPG", "graf/plansza/rozm"},
        {"ciemna.tmt", "graf/tlo/tlo1.JPG", "graf/plansza/ciemna"}};
    Rgb textColours[2];
    for (int i = 0; i < 2; ++i) {
        const auto& s = shipped[i];
        Ustawienia style;
        // Reads the style files from the source tree, so this test depends on their contents.
        ASSERT_EQ(ReadStyleFile((std::string(SOURCE_DATA_DIR) + "/style/" + s.file).c_str(), style),
                  0)
            << s.file;
        // Paths are compared with what Logical gives for the stored relative path.
        EXPECT_EQ(style.BackgroundPath, Logical(s.background)) << s.file;
        EXPECT_EQ(style.TileFolder, Logical(s.folder)) << s.file;
        EXPECT_NE(style.TextColour, style.HighlightColour) << s.file;
        textColours[i] = style.TextColour;
    }
    // The rozm style carries the initial text colour, and ciemna carries a different one.
    EXPECT_EQ(textColours[0], InitialTextColour);
    EXPECT_NE(textColours[0], textColours[1]);
}
