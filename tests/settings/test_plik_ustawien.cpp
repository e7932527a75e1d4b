#include "menu/plik_ustawien.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "tests/settings/settings_fixture.h"
#include "tests/support/random_bytes.h"

namespace fs = std::filesystem;

namespace {

// A settings file with the colours (10,20,30) and (40,50,60).
Bytes SettingsFile(const std::string& background, const std::string& folder)
{
    return RecordBytes(background, folder, {10, 20, 30}, {40, 50, 60});
}

const Bytes Stored = SettingsFile("a/tlo.JPG", "a/plansza");

// What run writes to standard error, read through a pipe: a file size limit
// in force while it runs would cut the file a capture to a file writes.
template <typename Run> std::string StandardErrorOf(Run run)
{
    int ends[2];
    if (pipe(ends) != 0)
        return "no pipe";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    return text;
}

} // namespace

TEST_F(SettingsTest, NoUsableSettingsFileKeepsTheDefaults)
{
    const struct { const char* what; std::size_t length; int result; } cases[] = {
        {"missing", std::size_t(-1), 1}, {"empty", 0, 1}, {"paths cut", 299, 1},
        {"paths only", 300, 1}, {"one byte short", 712, 1}, {"whole", 713, 0},
        {"longer", 800, 0}};
    for (const auto& c : cases) {
        fs::remove(dir.Path() + "/Qovant.kfg");
        if (c.length != std::size_t(-1)) {
            Bytes bytes = Stored;
            bytes.resize(c.length, 0x7F);
            dir.Write("Qovant.kfg", bytes);
        }
        ResetOptions();
        FileFault fault;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadSettingsPaths(&fault), c.result) << c.what;
        const std::string logged = testing::internal::GetCapturedStderr();
        // A missing file is a first start: silent. A short one is named.
        const bool missing = c.length == std::size_t(-1);
        EXPECT_EQ(fault.missing, missing) << c.what;
        EXPECT_EQ(logged.empty(), c.result == 0 || missing) << c.what << ": " << logged;
        if (c.result != 0 && !missing) {
            EXPECT_EQ(fault.file, dir.Path() + "/Qovant.kfg");
            EXPECT_EQ(logged, "Error: " + fault.Text() + "\n");
            EXPECT_EQ(fault.what, "it is shorter than the 713-byte record ("
                                      + std::to_string(c.length) + " bytes)");
        }
        const bool read = c.result == 0;
        EXPECT_STREQ(BackgroundPath, read ? "a/tlo.JPG" : DefaultBackgroundPath) << c.what;
        EXPECT_STREQ(DictionaryPath, read ? "a/slo.slo" : DefaultDictionaryPath) << c.what;
        EXPECT_STREQ(TileFolder, read ? "a/plansza" : DefaultTileFolder) << c.what;

        Ustawienia record;
        EXPECT_EQ(LoadSettings(record), c.result) << c.what;
        EXPECT_EQ(ConfirmComputerMove, read ? 1 : 0) << c.what;
        EXPECT_EQ(TextColour, (read ? Rgb{10, 20, 30} : InitialTextColour)) << c.what;
        EXPECT_STREQ(record.names[0], read ? "Ewa" : "") << c.what;
    }
}

// A record that breaks the rule of what the game writes (each text ended by
// a NUL within its 100 bytes, seat types 0 to 5, the two counts those of the
// seats) is refused whole, as a short one is: no path, colour, seat or flag
// of it is taken, and it is named once with what is wrong.
TEST_F(SettingsTest, RecordTheGameDidNotWriteIsRefusedWhole)
{
    // Stored with count bytes from start on overwritten by byte.
    const auto spoilt = [](std::size_t start, std::size_t count, std::uint8_t byte) {
        Bytes bytes = Stored;
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), count, byte);
        return bytes;
    };
    const std::string unended = " does not end within its 100 bytes";
    const std::string seats = "its seats are damaged";
    const std::string counts = "its player counts do not agree with its seats";
    // Stored: seats human, Computer III, none, human; 2 humans of 3 players.
    const struct { const char* name; Bytes bytes; std::string what; } cases[] = {
        // Its dictionary field has a NUL 90-odd bytes in: a garbage path.
        {"random", SeededBytes(713, 713), "its background picture path" + unended},
        {"no NUL", Bytes(713, 'a'), "its background picture path" + unended},
        {"background", spoilt(0, 100, 'b'), "its background picture path" + unended},
        {"dictionary", spoilt(100, 100, 0xFF), "its dictionary path" + unended},
        {"folder", spoilt(200, 100, 0x01), "its picture folder path" + unended},
        {"name 1", spoilt(300, 100, 'n'), "the name of seat 1" + unended},
        {"name 4", spoilt(600, 100, 0x80), "the name of seat 4" + unended},
        {"seat 3 type 6", spoilt(702, 1, 6), seats},
        {"seat 1 type -1", spoilt(700, 1, 0xFF), seats},
        {"seat 4 type 128", spoilt(703, 1, 0x80), seats},
        {"humans", spoilt(704, 1, 3), counts},
        {"players", spoilt(705, 1, 4), counts},
        {"players -125", spoilt(705, 1, 0x83), counts},
    };
    const std::string path = dir.Path() + "/Qovant.kfg";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write("Qovant.kfg", c.bytes);
        ResetOptions();
        FileFault fault;
        const std::string logged =
            StandardErrorOf([&] { EXPECT_EQ(ReadSettingsPaths(&fault), 1); });
        EXPECT_EQ(fault.Text(), "settings file '" + path + "': " + c.what);
        EXPECT_FALSE(fault.missing);
        EXPECT_EQ(logged, "Error: " + fault.Text() + "\n");
        EXPECT_EQ(BackgroundPath, InstallFolder + std::string("graf/tlo/tlo2.JPG"));
        EXPECT_EQ(DictionaryPath, InstallFolder + std::string("slowniki/PL20030923.slo"));
        EXPECT_EQ(TileFolder, InstallFolder + std::string("graf/plansza/rozm"));

        // The start window's reading leaves its record and the options be.
        Ustawienia record;
        std::strcpy(record.names[0], "Before");
        EXPECT_EQ(LoadSettings(record), 1);
        EXPECT_STREQ(record.names[0], "Before");
        EXPECT_EQ(record.TypGracza[1], 0);
        EXPECT_EQ(TextColour, (Rgb{255, 255, 0}));
        EXPECT_EQ(HighlightColour, (Rgb{0, 224, 5}));
        EXPECT_EQ(ConfirmComputerMove, 0);
        EXPECT_EQ(BackgroundPath, InstallFolder + std::string("graf/tlo/tlo2.JPG"));
        EXPECT_TRUE(RefusedSettingsFile(path));
    }
}

// Whatever else the game writes is read as it was written: texts of 99 bytes
// of any bytes but 0 (a name's character is stored as its low byte), any
// colours, every seat type, and a confirmation byte other than 1 as off.
TEST_F(SettingsTest, EveryRecordTheGameWritesIsRead)
{
    // length bytes counting up from first, skipping 0.
    const auto text = [](std::size_t length, unsigned first) {
        std::string s;
        for (std::size_t k = 0; k < length; ++k)
            s += static_cast<char>((first + k) % 255 + 1);
        return s;
    };
    const struct { const char* name; std::array<int, SeatCount> types; unsigned first;
                   Rgb text, highlight; std::uint8_t confirm; bool on; } cases[] = {
        {"control bytes", {0, 0, 0, 0}, 0, {0, 0, 0}, {255, 255, 255}, 1, true},
        {"bytes above 127", {5, 5, 5, 5}, 127, {255, 0, 128}, {0, 0, 0}, 0, false},
        {"every type", {1, 2, 3, 4}, 200, {1, 2, 3}, {4, 5, 6}, 2, false},
        {"humans and empty", {0, 5, 0, 5}, 31, {128, 128, 128}, {127, 127, 127}, 255, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ustawienia out;
        std::strcpy(out.BackgroundPath, text(99, c.first).c_str());
        std::strcpy(out.DictionaryPath, text(99, c.first + 99).c_str());
        std::strcpy(out.TileFolder, text(88, c.first + 7).c_str()); // the longest folder taken
        for (int seat = 0; seat < SeatCount; ++seat)
            ASSERT_TRUE(SetSeat(out, seat, c.types[seat], text(99, c.first + 31 * seat).c_str()));
        out.TextColour = c.text;
        out.HighlightColour = c.highlight;
        SettingsBytes bytes = EncodeSettings(out);
        bytes[712] = c.confirm;
        dir.Write("Qovant.kfg", Bytes(bytes.begin(), bytes.end()));

        ResetOptions();
        FileFault fault;
        const std::string logged =
            StandardErrorOf([&] { EXPECT_EQ(ReadSettingsPaths(&fault), 0); });
        EXPECT_EQ(logged, "");
        EXPECT_EQ(fault.what, "");
        EXPECT_STREQ(BackgroundPath, out.BackgroundPath);
        EXPECT_STREQ(DictionaryPath, out.DictionaryPath);
        EXPECT_STREQ(TileFolder, out.TileFolder);
        Ustawienia in;
        ASSERT_EQ(LoadSettings(in), 0);
        for (int seat = 0; seat < SeatCount; ++seat) {
            EXPECT_STREQ(in.names[seat], out.names[seat]) << seat;
            EXPECT_EQ(in.TypGracza[seat], c.types[seat]) << seat;
        }
        EXPECT_EQ(TextColour, c.text);
        EXPECT_EQ(HighlightColour, c.highlight);
        EXPECT_EQ(ConfirmComputerMove, c.on ? 1 : 0);
        EXPECT_FALSE(RefusedSettingsFile(dir.Path() + "/Qovant.kfg"));
    }
}

// Reading refuses a record for its seats exactly when decoding mends them:
// each seat type, on each seat of a valid record (its counts those of the
// new seats, as the writer leaves them).
TEST(SettingsSeats, RefusedExactlyWhenMended)
{
    const struct { std::uint8_t type; bool damaged; } cases[] = {
        {0, false}, {1, false}, {4, false}, {5, false},
        {6, true},  {127, true}, {128, true}, {255, true}};
    for (const auto& c : cases)
        for (int seat = 0; seat < SeatCount; ++seat) {
            SettingsBytes bytes;
            std::copy(Stored.begin(), Stored.end(), bytes.begin());
            bytes[700 + seat] = c.type;
            bytes[704] = static_cast<std::uint8_t>(std::count(&bytes[700], &bytes[704], 0));
            bytes[705] = static_cast<std::uint8_t>(4 - std::count(&bytes[700], &bytes[704], 5));
            const std::string fault = SettingsRecordFault(bytes, bytes.size());
            const Ustawienia r = DecodeSettings(bytes.data(), bytes.size());
            const std::string where =
                "type " + std::to_string(c.type) + " seat " + std::to_string(seat);
            EXPECT_EQ(fault, c.damaged ? "its seats are damaged" : "") << where;
            // Seat 1 is "Computer III" in the stored record.
            EXPECT_EQ(std::string(r.names[1]), c.damaged ? "Nameless" : "Computer III") << where;
            EXPECT_EQ(r.TypGracza[seat], c.damaged ? 0 : c.type) << where;
        }
}

TEST_F(SettingsTest, TileFolderLengthFromTheFile)
{
    // 88 characters: the longest folder that leaves room for its longest picture name.
    const std::string fits(88, 't'), over(89, 't');
    dir.Write("Qovant.kfg", SettingsFile("b", fits));
    ASSERT_EQ(ReadSettingsPaths(), 0);
    EXPECT_EQ(TileFolder, fits);

    dir.Write("Qovant.kfg", SettingsFile("b2", over));
    Ustawienia record;
    ASSERT_EQ(LoadSettings(record), 0);
    EXPECT_EQ(TileFolder, fits); // refused: the folder before stays
    EXPECT_STREQ(BackgroundPath, "b2");

    // Empty fields name nothing: the options keep their values.
    dir.Write("Qovant.kfg", SettingsFile("", ""));
    ASSERT_EQ(LoadSettings(record), 0);
    EXPECT_EQ(TileFolder, fits);
    EXPECT_STREQ(BackgroundPath, "b2");
}

TEST_F(SettingsTest, OptionsAndSeatsSurviveWriteAndRead)
{
    SetDefaultOptionPaths();
    ASSERT_TRUE(SetOptionPath(BackgroundPath, Logical("tlo/tlo4.JPG").c_str()));
    TextColour = {7, 8, 9};
    HighlightColour = {0, 0, 255};
    ConfirmComputerMove = 1;
    Ustawienia out = OptionsRecord();
    ASSERT_TRUE(SetSeat(out, 0, 5, ""));
    ASSERT_TRUE(SetSeat(out, 1, 0, "Zofia"));
    ASSERT_TRUE(SetSeat(out, 2, 1, "Computer I"));
    ASSERT_TRUE(SetSeat(out, 3, 0, "Nameless"));
    ASSERT_EQ(WriteSettingsFile(SettingsFilePath, out), 0);

    const Bytes written = ReadFileBytes(dir.Path() + "/Qovant.kfg");
    ASSERT_EQ(written.size(), 713u);
    EXPECT_EQ(written[704], 2);
    EXPECT_EQ(written[705], 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    // A rewrite keeps the file's permissions.
    fs::permissions(dir.Path() + "/Qovant.kfg", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(WriteSettingsFile(SettingsFilePath, out), 0);
    EXPECT_EQ(fs::status(dir.Path() + "/Qovant.kfg").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    ResetOptions();
    Ustawienia in;
    ASSERT_EQ(LoadSettings(in), 0);
    EXPECT_EQ(BackgroundPath, Logical("tlo/tlo4.JPG"));
    EXPECT_STREQ(DictionaryPath, DefaultDictionaryPath);
    EXPECT_STREQ(TileFolder, DefaultTileFolder);
    EXPECT_EQ(TextColour, (Rgb{7, 8, 9}));
    EXPECT_EQ(HighlightColour, (Rgb{0, 0, 255}));
    EXPECT_EQ(ConfirmComputerMove, 1);
    EXPECT_STREQ(in.names[1], "Zofia");
    EXPECT_EQ(in.TypGracza[2], 1);
    EXPECT_EQ(EncodeSettings(in), EncodeSettings(out));
}

TEST_F(SettingsTest, FailedWriteReturnsOneAndKeepsTheOldFile)
{
    const std::string path = dir.Write("Qovant.kfg", Stored);
    Ustawienia other = DecodeSettings(Stored.data(), Stored.size());
    std::strcpy(other.BackgroundPath, "new");

    // A file size limit below the record makes the write itself fail.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    FileFault fault;
    int result = 0;
    const std::string logged = StandardErrorOf([&] {
        result = WriteSettingsFile(SettingsFilePath, other, &fault);
        setrlimit(RLIMIT_FSIZE, &saved);
    });
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, 1);
    // The failure names the settings file, not the new file beside it.
    EXPECT_EQ(fault.file, path);
    EXPECT_NE(fault.what.find("can't write it (write: "), std::string::npos) << fault.what;
    EXPECT_NE(logged.find("'" + path + "'"), std::string::npos) << logged;
    EXPECT_EQ(logged.find(path + "."), std::string::npos) << logged;
    EXPECT_EQ(ReadFileBytes(path), Stored);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);

    EXPECT_EQ(WriteSettingsFile(Logical("missing/Qovant.kfg").c_str(), other), 1);
    EXPECT_FALSE(fs::exists(dir.Path() + "/missing"));
    // A folder in the way, and a read-only file (refused also when the
    // superuser could write it): nothing changes.
    fs::create_directory(dir.Path() + "/busy");
    dir.Write("busy/x", Bytes{1});
    EXPECT_EQ(WriteSettingsFile(Logical("busy").c_str(), other, &fault), 1);
    EXPECT_EQ(fault.what, "can't write it: it is a folder");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(WriteSettingsFile(SettingsFilePath, other, &fault), 1);
    EXPECT_EQ(fault.Text(), "settings file '" + path + "': can't write it: it is read-only");
    EXPECT_EQ(ReadFileBytes(path), Stored);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::group_read);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_EQ(WriteSettingsFile(SettingsFilePath, other), 0);
    EXPECT_EQ(ReadFileBytes(path)[0], 'n');
}

TEST_F(SettingsTest, RefusedFileIsKeptBesideBeforeItIsReplaced)
{
    Bytes badSeat = Stored;
    badSeat[701] = 9;
    Bytes oneShort = Stored;
    oneShort.pop_back();
    const Ustawienia fresh = DecodeSettings(Stored.data(), Stored.size());
    const std::string path = dir.Path() + "/Qovant.kfg", bad = path + ".bad";
    for (const Bytes& refused : {oneShort, badSeat, Bytes{}}) {
        fs::remove(bad);
        dir.Write("Qovant.kfg", refused);
        ASSERT_EQ(WriteSettingsFile(SettingsFilePath, fresh), 0);
        EXPECT_EQ(ReadFileBytes(bad), refused);
        EXPECT_EQ(ReadFileBytes(path), Stored);
    }
    // A whole record is replaced without a copy; an older copy stays.
    fs::remove(bad);
    ASSERT_EQ(WriteSettingsFile(SettingsFilePath, fresh), 0);
    EXPECT_FALSE(fs::exists(bad));
    dir.Write("Qovant.kfg.bad", Bytes{7});
    ASSERT_EQ(WriteSettingsFile(SettingsFilePath, fresh), 0);
    EXPECT_EQ(ReadFileBytes(bad), Bytes{7});
}

TEST_F(SettingsTest, SymbolicLinkIsWrittenThrough)
{
    const Ustawienia fresh = DecodeSettings(Stored.data(), Stored.size());
    const std::string target = dir.Write("kept/real.kfg", Bytes(713, 0));
    const std::string link = dir.Path() + "/Qovant.kfg";
    for (const std::string& to : {std::string("kept/real.kfg"), target}) { // relative, absolute
        fs::remove(link);
        fs::create_symlink(to, link);
        ASSERT_EQ(WriteSettingsFile(SettingsFilePath, fresh), 0) << to;
        EXPECT_TRUE(fs::is_symlink(link)) << to;
        EXPECT_EQ(ReadFileBytes(target), Stored) << to;
        dir.Write("kept/real.kfg", Bytes(713, 0));
    }
    // A link to a file not made yet makes that file.
    fs::remove(target);
    ASSERT_EQ(WriteSettingsFile(SettingsFilePath, fresh), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(target), Stored);
}

class PerUserSettings : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        const char* xdg = std::getenv("XDG_CONFIG_HOME");
        const char* home = std::getenv("HOME");
        savedXdg = xdg ? xdg : "";
        savedHome = home ? home : "";
        hadXdg = xdg != nullptr;
        setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    }
    void TearDown() override
    {
        fs::permissions(dir.Path(), fs::perms::owner_all);
        if (hadXdg)
            setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        setenv("HOME", savedHome.c_str(), 1);
        SettingsTest::TearDown();
    }
    // The data folder as an install leaves it: not writable.
    void ReadOnlyDataFolder() const
    {
        fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec
                                        | fs::perms::group_read | fs::perms::group_exec);
    }

    TempDir config;
    std::string savedXdg, savedHome;
    bool hadXdg = false;
};

TEST_F(PerUserSettings, ReadOnlyDataFolderSendsTheSettingsToTheUsersFile)
{
    const std::string shipped = dir.Write("Qovant.kfg", SettingsFile("shipped", "f"));
    ReadOnlyDataFolder();
    const std::string user = config.Path() + "/zertanik/Qovant.kfg";

    // No file of the user's yet: the data folder's is read.
    ASSERT_EQ(ReadSettingsPaths(), 0);
    EXPECT_STREQ(BackgroundPath, "shipped");
    // Written to the user's file, its folder made; the data folder's stays.
    const Ustawienia mine = DecodeSettings(SettingsFile("mine", "f").data(), 713);
    ASSERT_EQ(WriteSettingsFile(SettingsFilePath, mine), 0);
    EXPECT_EQ(ReadFileBytes(user), SettingsFile("mine", "f"));
    EXPECT_EQ(ReadFileBytes(shipped), SettingsFile("shipped", "f"));
    ASSERT_EQ(ReadSettingsPaths(), 0);
    EXPECT_STREQ(BackgroundPath, "mine");

    // Without an absolute XDG_CONFIG_HOME (empty, relative, or none) the
    // user's file is under ~/.config.
    setenv("HOME", config.Path().c_str(), 1);
    const char* const values[] = {"", "config", "./config", nullptr};
    for (const char* xdg : values) {
        if (xdg)
            setenv("XDG_CONFIG_HOME", xdg, 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(UserFilePath(SettingsFilePath), config.Path() + "/.config/zertanik/Qovant.kfg")
            << (xdg ? xdg : "unset");
    }
    ASSERT_EQ(WriteSettingsFile(SettingsFilePath, mine), 0);
    EXPECT_EQ(ReadFileBytes(config.Path() + "/.config/zertanik/Qovant.kfg"),
              SettingsFile("mine", "f"));
}

TEST_F(PerUserSettings, WritableDataFolderKeepsTheSettings)
{
    // A build tree: the data folder is used even when a user's file exists.
    config.Write("zertanik/Qovant.kfg", SettingsFile("user", "f"));
    dir.Write("Qovant.kfg", SettingsFile("tree", "f"));
    ASSERT_EQ(ReadSettingsPaths(), 0);
    EXPECT_STREQ(BackgroundPath, "tree");
    const Ustawienia mine = DecodeSettings(SettingsFile("mine", "f").data(), 713);
    ASSERT_EQ(WriteSettingsFile(SettingsFilePath, mine), 0);
    EXPECT_EQ(ReadFileBytes(dir.Path() + "/Qovant.kfg"), SettingsFile("mine", "f"));
    EXPECT_EQ(ReadFileBytes(config.Path() + "/zertanik/Qovant.kfg"), SettingsFile("user", "f"));
    // Paths outside the installation folder are never mapped.
    ReadOnlyDataFolder();
    EXPECT_EQ(UserFilePath("/tmp/x.kfg"), "");
    EXPECT_EQ(WrittenFileWritePath("/tmp/x.kfg"), "/tmp/x.kfg");
}

// The data folder's file under a per-user one is never written: a refused one
// is left as it is, with no copy beside it and none promised.
TEST_F(PerUserSettings, RefusedShippedFileIsLeftAsItIs)
{
    const std::string shipped = dir.Write("Qovant.kfg", Bytes(712, 0));
    EXPECT_TRUE(SettingsSaveReplaces(shipped)); // a build tree's file is replaced
    ReadOnlyDataFolder();
    Ustawienia record;
    FileFault fault;
    ASSERT_EQ(ReadSettingsFile(SettingsFilePath, record, &fault), 1);
    EXPECT_EQ(fault.file, shipped);
    EXPECT_TRUE(RefusedSettingsFile(shipped));
    EXPECT_FALSE(SettingsSaveReplaces(shipped));

    const std::string user = config.Path() + "/zertanik/Qovant.kfg";
    ASSERT_EQ(WriteSettingsFile(SettingsFilePath, record), 0);
    EXPECT_EQ(ReadFileBytes(shipped), Bytes(712, 0));
    EXPECT_FALSE(fs::exists(shipped + RefusedSettingsSuffix));
    EXPECT_TRUE(SettingsSaveReplaces(user));
}
