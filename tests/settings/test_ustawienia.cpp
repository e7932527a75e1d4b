/*
 * Tests the 713-byte settings record and the helpers around it. EncodeSettings lays out an
 * Ustawienia as seven 100-byte texts, then four seat types at 700, the human and player counts at
 * 704 and 705, the text and highlight colours at 706 and 709, and the confirmation byte at 712.
 * DecodeSettings turns any bytes back into a record within bounds. FullRecord gives every field a
 * distinct value, so a round trip shows each field's place, and ExpectSameRecord compares two
 * records field by field. SetSeat and CopyText must refuse values that do not fit and leave their
 * target as it was.
 */
#include "menu/ustawienia.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menu/tekst.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A record with every field set to a value of its own.
Ustawienia FullRecord()
{
    Ustawienia r;
    std::strcpy(r.BackgroundPath, "bg/tlo.JPG");
    std::strcpy(r.DictionaryPath, std::string(99, 'd').c_str());
    std::strcpy(r.TileFolder, "graf/plansza/noc");
    // Types 0 and 5 set the counts: one seat of type 0 makes humans 1, and one seat of type 5
    // makes players 4 - 1 = 3.
    const int types[SeatCount] = {0, 2, 5, 4};
    // Includes an empty name and a name of bytes above 127, which are stored as they are.
    const char* names[SeatCount] = {"Ala", "Computer II", "", "\xE6\xF3\xB3"};
    for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_TRUE(SetSeat(r, seat, types[seat], names[seat]));
    r.TextColour = {1, 2, 3};
    r.HighlightColour = {250, 128, 0};
    r.ConfirmComputerMove = 1;
    return r;
}

void ExpectSameRecord(const Ustawienia& a, const Ustawienia& b)
{
    EXPECT_STREQ(a.BackgroundPath, b.BackgroundPath);
    EXPECT_STREQ(a.DictionaryPath, b.DictionaryPath);
    EXPECT_STREQ(a.TileFolder, b.TileFolder);
    for (int seat = 0; seat < SeatCount; ++seat) {
        EXPECT_STREQ(a.names[seat], b.names[seat]) << seat;
        EXPECT_EQ(a.TypGracza[seat], b.TypGracza[seat]) << seat;
    }
    // The counts are compared too, because decoding sets them from the seat types.
    EXPECT_EQ(a.humans, b.humans);
    EXPECT_EQ(a.players, b.players);
    EXPECT_EQ(a.TextColour, b.TextColour);
    EXPECT_EQ(a.HighlightColour, b.HighlightColour);
    EXPECT_EQ(a.ConfirmComputerMove, b.ConfirmComputerMove);
}

} // namespace

TEST(SettingsRecord, RoundTripKeepsEveryFieldInTheFileLayout)
{
    const Ustawienia r = FullRecord();
    const SettingsBytes bytes = EncodeSettings(r);
    ASSERT_EQ(bytes.size(), 713u);

    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[0])), "bg/tlo.JPG");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[100])), std::string(99, 'd'));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[200])), "graf/plansza/noc");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[400])), "Computer II");
    EXPECT_EQ(bytes[600], 0xE6);
    const Bytes tail(bytes.begin() + 700, bytes.end());
    // Seat types 0,2,5,4; humans 1; players 3; text colour 1,2,3; highlight 250,128,0;
    // confirmation 1.
    EXPECT_EQ(tail, (Bytes{0, 2, 5, 4, 1, 3, 1, 2, 3, 250, 128, 0, 1}));

    ExpectSameRecord(DecodeSettings(bytes.data(), bytes.size()), r);
    // Encoding what was decoded gives back the same bytes.
    EXPECT_EQ(EncodeSettings(DecodeSettings(bytes.data(), bytes.size())), bytes);
}

TEST(SettingsRecord, TextFieldsAreZeroAfterTheirNul)
{
    Ustawienia r = FullRecord();
    // A shorter text over a longer one leaves the old bytes behind its NUL.
    std::strcpy(r.TileFolder, "graf/plansza/nocturne");
    std::strcpy(r.TileFolder, "x");
    ASSERT_TRUE(SetSeat(r, 0, 0, "Nameless"));
    ASSERT_TRUE(SetSeat(r, 0, 0, "Bo"));
    std::memset(r.BackgroundPath, 'b', sizeof r.BackgroundPath); // no NUL at all
    const SettingsBytes bytes = EncodeSettings(r);
    // Seven text fields of 100 bytes each fill offsets 0 to 699.
    for (int field = 0; field < 7; ++field) {
        const std::uint8_t* f = &bytes[field * 100];
        const std::size_t length = strnlen(reinterpret_cast<const char*>(f), 100);
        ASSERT_LT(length, 100u) << field;
        for (std::size_t i = length; i < 100; ++i)
            ASSERT_EQ(f[i], 0) << field << " byte " << i;
    }
    // A background with no NUL is encoded as its first 99 bytes followed by a NUL.
    EXPECT_EQ(strnlen(reinterpret_cast<const char*>(&bytes[0]), 100), 99u);
}

TEST(SettingsRecord, ConfirmationIsOnOnlyForByteOne)
{
    const struct { std::uint8_t stored, read; } cases[] = {{0, 0}, {1, 1}, {2, 0}, {255, 0}};
    for (const auto& c : cases) {
        SettingsBytes bytes = EncodeSettings(FullRecord());
        bytes[712] = c.stored;
        const Ustawienia r = DecodeSettings(bytes.data(), bytes.size());
        EXPECT_EQ(r.ConfirmComputerMove, c.read) << int(c.stored);
        // Re-encoding writes the decoded value, so any stored byte but 1 becomes 0.
        EXPECT_EQ(EncodeSettings(r)[712], c.read) << int(c.stored);
    }
    Ustawienia on = FullRecord();
    on.ConfirmComputerMove = 7;
    // Any non-zero flag is encoded as 1.
    EXPECT_EQ(EncodeSettings(on)[712], 1);
}

TEST(SettingsRecord, ShortInputDecodesIntoZeroes)
{
    const SettingsBytes full = EncodeSettings(FullRecord());
    // No bytes give empty texts and zero colours; every seat type is then 0, so all four seats
    // count as humans and as players.
    const Ustawienia empty = DecodeSettings(nullptr, 0);
    EXPECT_STREQ(empty.BackgroundPath, "");
    EXPECT_EQ(empty.players, 4);
    EXPECT_EQ(empty.humans, 4);
    EXPECT_EQ(empty.TextColour, (Rgb{0, 0, 0}));

    // Cut inside the first field: its 5 bytes and no NUL.
    const Ustawienia cut = DecodeSettings(full.data(), 5);
    EXPECT_STREQ(cut.BackgroundPath, "bg/tl");
    EXPECT_STREQ(cut.DictionaryPath, "");
}

// Decoding gives a record within bounds from any bytes: a text without a NUL
// is cut to its first 99 bytes.
TEST(SettingsRecord, BytesWithoutNulDecodeIntoBoundedTexts)
{
    const Bytes bytes(713, 'a');
    const Ustawienia r = DecodeSettings(bytes.data(), bytes.size());
    EXPECT_EQ(std::string(r.BackgroundPath), std::string(99, 'a'));
    EXPECT_EQ(std::string(r.DictionaryPath), std::string(99, 'a'));
    EXPECT_EQ(std::string(r.TileFolder), std::string(99, 'a'));
    for (int seat = 0; seat < SeatCount; ++seat) // 'a' is no seat type
        EXPECT_STREQ(r.names[seat], "Nameless");
    EXPECT_EQ(r.TextColour, (Rgb{'a', 'a', 'a'}));
    // 'a' is not 1, so confirmation is off.
    EXPECT_EQ(r.ConfirmComputerMove, 0);
}

TEST(SettingsRecord, BadSeatTypeMakesFourNamelessHumans)
{
    for (const std::uint8_t bad : {6, 127, 128, 255}) {
        SettingsBytes bytes = EncodeSettings(FullRecord());
        // Spoiling only the type of seat index 2 is enough to reset all four seats.
        bytes[702] = bad;
        const Ustawienia r = DecodeSettings(bytes.data(), bytes.size());
        for (int seat = 0; seat < SeatCount; ++seat) {
            EXPECT_EQ(r.TypGracza[seat], HumanSeat) << int(bad);
            EXPECT_STREQ(r.names[seat], "Nameless") << int(bad);
        }
        EXPECT_EQ(r.humans, 4);
        EXPECT_EQ(r.players, 4);
        EXPECT_STREQ(r.TileFolder, "graf/plansza/noc"); // the options stay
    }
}

TEST(SettingsRecord, CountsFollowTheSeatTypes)
{
    const struct { std::uint8_t types[4], humans, players; } cases[] = {
        {{1, 5, 0, 5}, 1, 2}, {{5, 5, 5, 5}, 0, 0}, {{0, 0, 0, 0}, 4, 4}, {{4, 3, 2, 1}, 0, 4}};
    for (const auto& c : cases) {
        SettingsBytes bytes = EncodeSettings(FullRecord());
        std::memcpy(&bytes[700], c.types, 4);
        bytes[704] = 4; // stored counts that disagree
        bytes[705] = 0xFF;
        const Ustawienia r = DecodeSettings(bytes.data(), bytes.size());
        EXPECT_EQ(r.humans, c.humans);
        EXPECT_EQ(r.players, c.players);
        const SettingsBytes again = EncodeSettings(r);
        EXPECT_EQ(again[704], c.humans);
        EXPECT_EQ(again[705], c.players);
    }
}

TEST(SettingsRecord, SetSeatRefusesBadValuesAndKeepsTheRecord)
{
    Ustawienia r = FullRecord();
    // 99 characters and the NUL fill the 100-byte name exactly.
    EXPECT_TRUE(SetSeat(r, 3, 0, std::string(99, 'n').c_str()));
    const SettingsBytes before = EncodeSettings(r);
    // Refused because a 100-character name leaves no room for its NUL; the next calls pass types 6
    // and -1, outside 0 to 5, and seats 4 and -1, outside 0 to 3.
    EXPECT_FALSE(SetSeat(r, 3, 1, std::string(100, 'n').c_str()));
    EXPECT_FALSE(SetSeat(r, 3, 6, "x"));
    EXPECT_FALSE(SetSeat(r, 3, -1, "x"));
    EXPECT_FALSE(SetSeat(r, 4, 0, "x"));
    EXPECT_FALSE(SetSeat(r, -1, 0, "x"));
    // Refused calls write nothing, so the encoding matches the one taken before them.
    EXPECT_EQ(EncodeSettings(r), before);
}

TEST(TextCopy, WritesAtMostItsBufferAndRefusesLongerTexts)
{
    char buf[8];
    std::memset(buf, '#', sizeof buf);
    // Seven characters and the NUL fit the 8-byte buffer.
    EXPECT_TRUE(CopyText(buf, sizeof buf, "1234567"));
    EXPECT_STREQ(buf, "1234567");
    // Eight characters do not fit, and the buffer keeps its previous text.
    EXPECT_FALSE(CopyText(buf, sizeof buf, "12345678"));
    EXPECT_STREQ(buf, "1234567");
    EXPECT_TRUE(CopyText(buf, sizeof buf, ""));
    EXPECT_STREQ(buf, "");
}
