/*
 * Encodes and decodes the settings record by copying the struct's bytes directly. The
 * static_asserts pin its layout, so a memcpy matches the file byte for byte. Encoding tidies a
 * copy's texts, counts and confirmation byte before copying it out. Decoding copies up to length
 * bytes into a zeroed record, tidies the texts, gives damaged seats first-start values, then
 * recounts. SetSeat changes one seat and keeps the counts in step.
 */
#include "menu/ustawienia.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "menu/tekst.h"

static_assert(std::is_standard_layout_v<Ustawienia> && std::is_trivially_copyable_v<Ustawienia>);
static_assert(sizeof(Ustawienia) == SettingsRecordBytes, "no gaps between the fields");
// Four names of 100 bytes fill 300 to 699, so the seat types start at 700, the counts sit at 704
// and 705, two 3-byte colours at 706 and 709, and the confirmation at 712, 713 bytes in all.
static_assert(offsetof(Ustawienia, DictionaryPath) == 100 && offsetof(Ustawienia, TileFolder) == 200
              && offsetof(Ustawienia, names) == 300 && offsetof(Ustawienia, TypGracza) == 700
              && offsetof(Ustawienia, humans) == 704 && offsetof(Ustawienia, players) == 705
              && offsetof(Ustawienia, TextColour) == 706
              && offsetof(Ustawienia, HighlightColour) == 709
              && offsetof(Ustawienia, ConfirmComputerMove) == 712,
              "the file's field offsets");

namespace {

// Ends the field's text at its first NUL, at most 99 characters in, and zeroes
// everything after it.
void TidyText(char (&field)[SettingsTextBytes])
{
    // With strnlen capped at 99, a field of 100 non-NUL bytes keeps 99 characters and gets its NUL
    // at byte 99.
    const std::size_t length = strnlen(field, SettingsTextBytes - 1);
    std::memset(field + length, 0, SettingsTextBytes - length);
}

void TidyTexts(Ustawienia& r)
{
    TidyText(r.BackgroundPath);
    TidyText(r.DictionaryPath);
    TidyText(r.TileFolder);
    for (auto& name : r.names)
        TidyText(name);
}

void CountPlayers(Ustawienia& r)
{
    const SeatCounts c = CountSeats(r.TypGracza);
    r.players = static_cast<std::int8_t>(c.players);
    r.humans = static_cast<std::int8_t>(c.humans);
}

} // namespace

SettingsBytes EncodeSettings(const Ustawienia& record)
{
    Ustawienia r = record;
    TidyTexts(r);
    CountPlayers(r);
    // Any nonzero value is written as 1.
    r.ConfirmComputerMove = r.ConfirmComputerMove != 0;
    SettingsBytes bytes;
    std::memcpy(bytes.data(), &r, sizeof r);
    return bytes;
}

bool TextEnded(const std::uint8_t* field)
{
    return std::memchr(field, 0, SettingsTextBytes) != nullptr;
}

bool SeatsDamaged(const std::uint8_t* bytes, std::size_t length)
{
    const std::size_t first = offsetof(Ustawienia, TypGracza);
    // Seats past length are not read; they stay zero in the decoded record, which is a human.
    for (std::size_t at = first; at < first + SeatCount && at < length; ++at)
        if (!ValidSeatType(static_cast<std::int8_t>(bytes[at])))
            return true;
    return false;
}

Ustawienia DecodeSettings(const std::uint8_t* bytes, std::size_t length)
{
    Ustawienia r; // every field zero
    if (length > 0)
        std::memcpy(&r, bytes, std::min(length, sizeof r));
    TidyTexts(r);
    if (SeatsDamaged(bytes, length)) {
        for (int seat = 0; seat < SeatCount; ++seat) {
            r.TypGracza[seat] = HumanSeat;
            CopyText(r.names[seat], SettingsTextBytes, DefaultSeatName);
            TidyText(r.names[seat]);
        }
    }
    CountPlayers(r);
    // Only a byte of exactly 1 counts as on, so a byte of 2 reads as off.
    r.ConfirmComputerMove = r.ConfirmComputerMove == 1;
    return r;
}

bool SetSeat(Ustawienia& record, int seat, int type, const char* name)
{
    if (seat < 0 || seat >= SeatCount || !ValidSeatType(type)
        || !CopyText(record.names[seat], SettingsTextBytes, name))
        return false;
    TidyText(record.names[seat]);
    record.TypGracza[seat] = static_cast<std::int8_t>(type);
    // The counts are recomputed so they always match the seat types.
    CountPlayers(record);
    return true;
}
