#include "model/slownik.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/instalacja.h"

char* DictionaryPath = nullptr;
const char DictionaryKind[] = "dictionary";

Wezel Slownik::nodes[DictionaryCapacity];
int Slownik::count = 0;
int Slownik::limit = 0;
unsigned Slownik::revision = 0;

std::int64_t Slownik::DecodeChildIndex(const std::uint8_t* b)
{
    std::int64_t v = 0;
    for (int k = 0; k < 4; ++k)
        v = v * 256 + static_cast<std::int8_t>(b[k]);
    return v;
}

Wezel Slownik::DecodeRecord(const std::uint8_t* record)
{
    Wezel n;
    const std::int64_t child = DecodeChildIndex(record);
    n.firstChild = child > 0 && child <= INT32_MAX ? static_cast<std::int32_t>(child) : 0;
    int c = record[4];
    n.endOfWord = c > 60;
    if (n.endOfWord)
        c -= 60;
    n.lastSibling = c > 30;
    if (n.lastSibling)
        c -= 30;
    n.letter = IndexLetter(c);
    return n;
}

void Slownik::AddRecord(const std::uint8_t* record)
{
    if (count >= DictionaryCapacity)
        return;
    ++revision;
    nodes[count++] = DecodeRecord(record);
}

int Slownik::Load(FileFault* fault) { return DictionaryPath ? LoadFile(DictionaryPath, fault) : 1; }

std::vector<ListRest> ListRests(const Wezel* nodes, int count)
{
    std::vector<ListRest> rest(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = count - 1; i >= 1; --i) {
        const Wezel& n = nodes[i];
        ListRest r = n.lastSibling || i + 1 == count ? ListRest{} : rest[i + 1];
        if (IsLetterTile(n.letter)) {
            const std::uint32_t bit = std::uint32_t{1} << LetterIndex(n.letter);
            r.repeats |= (r.letters & bit) != 0;
            r.letters |= bit;
            r.firstLetter = i;
        }
        r.length = static_cast<std::uint8_t>(std::min(r.length + 1, MaxListNodes + 1));
        rest[i] = r;
    }
    return rest;
}

namespace {

// The one owner of an open dictionary file: it is closed however the read
// ends.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

// Reads every whole record of file into records; the reason when the file
// cannot be read, holds no whole record or more than the node array holds,
// else empty.
std::string ReadRecords(std::FILE* file, std::vector<std::uint8_t>& records)
{
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        length = std::ftell(file);
    if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return "can't read it";
    if (length < DictionaryRecordBytes)
        return "it holds no word list (" + std::to_string(length) + " bytes)";
    if (length / DictionaryRecordBytes > DictionaryCapacity)
        return "it holds more than " + std::to_string(DictionaryCapacity) + " nodes";
    records.resize(static_cast<std::size_t>(length / DictionaryRecordBytes)
                   * DictionaryRecordBytes);
    constexpr std::size_t Chunk = 1024000;
    for (std::size_t have = 0; have < records.size();) {
        const std::size_t want = std::min(Chunk, records.size() - have);
        const std::size_t got = std::fread(records.data() + have, 1, want, file);
        if (got == 0)
            return "can't read it";
        have += got;
    }
    return std::string();
}

// Why the list starting at node start is no list of a word graph, or empty.
// A letter offered twice in one list is matched by the lookups at its first
// node only, but by the search at both: the computer could lay words its own
// challenge rejects. Nodes of other letters (0, 'X', 'Y', 'Z') match no
// tile, so no walk tells two of them apart and they may repeat; but every
// walk passes them, so a list may not be longer than a word list needs.
std::string ListFault(const std::vector<ListRest>& rest, int start)
{
    if (rest[start].repeats)
        return "the list at node " + std::to_string(start) + " holds a letter twice";
    if (rest[start].length > MaxListNodes)
        return "the list at node " + std::to_string(start) + " holds more than "
               + std::to_string(MaxListNodes) + " nodes";
    return std::string();
}

// The first list reached from the top-level list, through letters 'a' to
// 'z', that leads back into itself, or 0. Its words would have no end: no
// word list has such a loop, and in the search every string would be a word
// start. A depth-first walk over each node's two links (its child list and
// its next sibling) with an explicit stack, each node entered once.
int LoopingList(const std::vector<Wezel>& nodes)
{
    const int size = static_cast<int>(nodes.size());
    if (size <= TopLevelList)
        return 0;
    enum : std::uint8_t { Unseen, Open, Done };
    std::vector<std::uint8_t> state(nodes.size(), Unseen);
    struct Step {
        int node;
        bool listStart; // entered as a child list (or the top-level list)
        int link;       // the next of its links to follow: 0 child, 1 sibling, 2 none
    };
    std::vector<Step> path{{TopLevelList, true, 0}};
    state[TopLevelList] = Open;
    while (!path.empty()) {
        Step& step = path.back();
        const Wezel& n = nodes[step.node];
        int next = 0;
        bool child = false;
        if (step.link == 0) {
            step.link = 1;
            if (IsLetterTile(n.letter) && n.firstChild > 0 && n.firstChild < size) {
                next = n.firstChild;
                child = true;
            }
        } else if (step.link == 1) {
            step.link = 2;
            if (!n.lastSibling && step.node + 1 < size)
                next = step.node + 1;
        } else {
            state[step.node] = Done;
            path.pop_back();
            continue;
        }
        if (!next || state[next] == Done)
            continue;
        if (state[next] == Open) {
            // The loop runs from next along the path and back: name its
            // first list. A sibling link only leads on, so some step of the
            // loop enters a child list.
            if (child)
                return next;
            int list = 0;
            for (std::size_t k = path.size(); k-- > 0;) {
                if (path[k].listStart)
                    list = path[k].node;
                if (path[k].node == next)
                    break;
            }
            return list;
        }
        state[next] = Open;
        path.push_back({next, child, 0});
    }
    return 0;
}

// Why records are no dictionary graph, or empty when they are one. Every
// step is one pass over the nodes, so a file of any shape is checked at
// once.
std::string GraphFault(const std::vector<std::uint8_t>& records)
{
    const int size = static_cast<int>(records.size() / DictionaryRecordBytes);
    std::vector<Wezel> nodes(records.size() / DictionaryRecordBytes);
    for (int r = 0; r < size; ++r) {
        const std::uint8_t* record = &records[static_cast<std::size_t>(r) * DictionaryRecordBytes];
        if (Slownik::DecodeChildIndex(record) >= size)
            return "it is damaged: node " + std::to_string(r) + " points past the end of the file";
        nodes[r] = Slownik::DecodeRecord(record);
    }
    const std::vector<ListRest> rest = ListRests(nodes.data(), size);
    std::string what = size > TopLevelList ? ListFault(rest, TopLevelList) : std::string();
    for (int r = 0; r < size && what.empty(); ++r)
        if (nodes[r].firstChild > 0)
            what = ListFault(rest, nodes[r].firstChild);
    if (what.empty())
        if (const int list = LoopingList(nodes))
            what = "the list at node " + std::to_string(list) + " leads back into itself";
    return what.empty() ? what : "it is damaged: " + what;
}

} // namespace

int Slownik::LoadFile(const char* path, FileFault* fault)
{
    const OwnedFile file(OpenDataFile(path, "rb", DictionaryKind, fault));
    if (!file) {
        count = 0;
        return 1;
    }
    // Read, check, commit: the whole file is read and checked before any
    // node changes, so a refused file leaves the dictionary before intact.
    std::vector<std::uint8_t> records;
    std::string what = ReadRecords(file.get(), records);
    if (what.empty())
        what = GraphFault(records);
    if (!what.empty())
        return RefuseFile(fault, DictionaryKind, RealPath(path), what);
    Commit(records);
    return 0;
}

void Slownik::Commit(const std::vector<std::uint8_t>& records)
{
    count = 0;
    for (std::size_t r = 0; r < records.size(); r += DictionaryRecordBytes)
        AddRecord(&records[r]);
    limit = count;
}

int Slownik::ScanList(int list, Tile letter, int& read)
{
    read = 0;
    for (int i = list; i > 0 && i < limit; ++i) {
        ++read;
        if (nodes[i].letter == letter)
            return i;
        if (nodes[i].lastSibling)
            break;
    }
    return 0;
}

int Slownik::Walk(int list, const std::uint8_t* s, int n, int& matched)
{
    matched = 0;
    int result = 0;
    while (matched < n) {
        const int node = ScanList(list, s[matched]);
        if (!node)
            break;
        result = node;
        ++matched;
        list = nodes[node].firstChild;
        if (list <= 0)
            break;
    }
    return result;
}

int Slownik::Lookup(const char* word, int& matched)
{
    const auto* s = reinterpret_cast<const std::uint8_t*>(word);
    return Walk(TopLevelList, s, static_cast<int>(std::strlen(word)), matched);
}

bool Slownik::IsWord(const char* word)
{
    int matched = 0;
    const int node = Lookup(word, matched);
    return node > 0 && word[matched] == 0 && nodes[node].endOfWord;
}

bool SplitCrossPattern(const char* pattern, CrossPattern& split)
{
    const char* gap = std::strchr(pattern, '?');
    if (!gap)
        return false;
    split.prefix = reinterpret_cast<const std::uint8_t*>(pattern);
    split.prefixLength = static_cast<int>(gap - pattern);
    split.suffix = reinterpret_cast<const std::uint8_t*>(gap + 1);
    split.suffixLength = static_cast<int>(std::strlen(gap + 1));
    return true;
}

void Slownik::CrossCheck(const char* pattern, ZbiorLiter& set)
{
    set.Clear();
    CrossPattern p;
    if (!SplitCrossPattern(pattern, p))
        return;
    int list = TopLevelList;
    if (p.prefixLength > 0) {
        int matched = 0;
        const int node = Walk(TopLevelList, p.prefix, p.prefixLength, matched);
        if (matched < p.prefixLength)
            return;
        list = nodes[node].firstChild;
        if (list <= 0)
            return;
    }
    const std::uint8_t* const suffix = p.suffix;
    const int suffixLength = p.suffixLength;
    for (int c = list; c > 0 && c < limit; ++c) {
        const Wezel& candidate = nodes[c];
        bool fits;
        if (suffixLength == 0) {
            fits = candidate.endOfWord;
        } else {
            int matched = 0;
            const int last = candidate.firstChild > 0
                                 ? Walk(candidate.firstChild, suffix, suffixLength, matched)
                                 : 0;
            fits = matched == suffixLength && nodes[last].endOfWord;
        }
        if (fits)
            set.Add(LetterIndex(candidate.letter));
        if (candidate.lastSibling)
            break;
    }
}

int Slownik::FindChild(Tile letter, int list, int& found)
{
    int read = 0;
    return FindChild(letter, list, found, read);
}

int Slownik::FindChild(Tile letter, int list, int& found, int& read)
{
    const int node = ScanList(list, letter, read);
    if (!node)
        return 0;
    found = node;
    return nodes[node].firstChild;
}
