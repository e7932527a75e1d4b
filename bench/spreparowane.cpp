#include "bench/spreparowane.h"

#include <cstring>
#include <random>

#include "model/litery.h"
#include "model/slownik.h"
#include "tools/kompilator.h"

namespace {

constexpr int Alphabet = 26;
constexpr int Full = DictionaryCapacity;

// A dictionary graph built node by node, then written in the file's format.
class GraphWriter {
public:
    GraphWriter() { Add(0, 0, false, false); } // node 0

    int Size() const { return static_cast<int>(nodes_.size()); }

    // Appends a node of letter ('a' to 'z', or 0 for a node no tile
    // matches) with its child list (0: none); returns its index.
    int Add(int child, Tile letter, bool endOfWord, bool last)
    {
        nodes_.push_back({child, letter, endOfWord, last});
        return Size() - 1;
    }

    // Appends the list 'a' to 'z', every letter with the same child list.
    int AddAlphabet(int child, bool endOfWord, bool last = true)
    {
        const int first = Size();
        for (int k = 0; k < Alphabet; ++k)
            Add(child, static_cast<Tile>('a' + k), endOfWord, last && k == Alphabet - 1);
        return first;
    }

    // Appends count nodes no tile matches, the last one ending the list
    // when last.
    void AddBlankNodes(int count, bool last)
    {
        for (int k = 0; k < count; ++k)
            Add(0, 0, false, last && k == count - 1);
    }

    void SetChild(int node, int child) { nodes_[node].child = child; }
    void SetLast(int node) { nodes_[node].last = true; }

    std::vector<std::uint8_t> Bytes() const
    {
        std::vector<std::uint8_t> out(nodes_.size() * DictionaryRecordBytes);
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const Node& n = nodes_[i];
            std::uint8_t* record = &out[i * DictionaryRecordBytes];
            PutChildIndex(n.child, record);
            // Letter 0 is written as index 30, which reads back as no letter
            // whatever the flags add (0 with the last-sibling flag would
            // read as a plain node of letter 30).
            const int index = n.letter ? LetterIndex(n.letter) : 30;
            record[4] = static_cast<std::uint8_t>(index + (n.last ? 30 : 0)
                                                  + (n.endOfWord ? 60 : 0));
        }
        return out;
    }

private:
    struct Node {
        int child;
        Tile letter;
        bool endOfWord, last;
    };
    std::vector<Node> nodes_;
};

// The top-level list 'a' to 'z', each letter's children the list itself.
GraphWriter AlphabetLoop(bool endOfWord)
{
    GraphWriter g;
    g.AddAlphabet(TopLevelList, endOfWord);
    return g;
}

// The alphabet loop followed, in the same list, by blank nodes up to size.
GraphWriter PaddedLoop(int size)
{
    GraphWriter g;
    g.AddAlphabet(TopLevelList, false, false);
    g.AddBlankNodes(size - g.Size(), true);
    return g;
}

// One top-level 'a' whose child list is one long list of blank nodes, each
// of whose children is the rest of that list: starting at the node after
// it (ascending), or, ascending: false, at the nodes from the list's end
// backwards, so that the lists are met last first.
GraphWriter OverlappingLists(bool ascending)
{
    GraphWriter g;
    const int a = g.Add(0, 'a', true, true);
    const int first = g.Size();
    g.AddBlankNodes(Full - first, true);
    const int last = Full - 1;
    for (int r = first; r < last; ++r)
        g.SetChild(r, ascending ? r + 1 : first + last - r);
    g.SetChild(a, ascending ? first : last);
    g.SetChild(last, ascending ? 0 : first);
    return g;
}

// Three levels of 'a' to 'z' (17,576 three-letter words) whose leaves point,
// last first, into one list of blank nodes that fills the file.
GraphWriter TreeIntoLongList()
{
    GraphWriter g;
    const int top = g.AddAlphabet(0, false);
    std::vector<int> second, third;
    for (int k = 0; k < Alphabet; ++k) {
        g.SetChild(top + k, g.Size());
        second.push_back(g.AddAlphabet(0, false));
    }
    for (const int list : second)
        for (int k = 0; k < Alphabet; ++k) {
            g.SetChild(list + k, g.Size());
            third.push_back(g.AddAlphabet(0, true));
        }
    const int longList = g.Size();
    const int length = Full - longList;
    g.AddBlankNodes(length, true);
    const int leaves = static_cast<int>(third.size()) * Alphabet;
    for (int leaf = 0; leaf < leaves; ++leaf) {
        const int node = third[leaf / Alphabet] + leaf % Alphabet;
        g.SetChild(node, longList + (leaves - 1 - leaf) * (length / leaves));
    }
    return g;
}

// A long top-level list: 'a' to 'z' (ending words) after or before blank
// nodes that fill the file.
GraphWriter LongFlatList(bool lettersFirst)
{
    GraphWriter g;
    if (lettersFirst) {
        g.AddAlphabet(0, true, false);
        g.AddBlankNodes(Full - g.Size(), true);
    } else {
        g.AddBlankNodes(Full - 1 - Alphabet, false);
        g.AddAlphabet(0, true);
    }
    return g;
}

// Fifteen levels of 'a' to 'z', each letter's children the next level, so
// that every string of up to 15 letters is a word start; blanks: nodes no
// tile matches put in each list before (or after) its letters.
GraphWriter EveryString(bool endOfWord, int blanks = 0, bool blanksFirst = true)
{
    GraphWriter g;
    std::vector<int> letters;
    for (int level = 0; level < BoardSize; ++level) {
        if (blanksFirst)
            g.AddBlankNodes(blanks, false);
        letters.push_back(g.AddAlphabet(0, endOfWord, blanksFirst || blanks == 0));
        if (!blanksFirst)
            g.AddBlankNodes(blanks, true);
    }
    // A level's list starts at its first node, blank or letter.
    const int listLength = Alphabet + blanks;
    for (int level = 0; level + 1 < BoardSize; ++level)
        for (int k = 0; k < Alphabet; ++k)
            g.SetChild(letters[level] + k, 1 + (level + 1) * listLength);
    return g;
}

// One top-level list 'a' to 'z' whose letters' children are the rest of
// the list after them: the words are the strings of increasing letters, and
// each list starts inside another.
GraphWriter IncreasingLetters()
{
    GraphWriter g;
    const int first = g.AddAlphabet(0, true);
    for (int k = 0; k + 1 < Alphabet; ++k)
        g.SetChild(first + k, first + k + 1);
    return g;
}

// Lists of the most nodes a list may hold filling the file: 'a' to 'z'
// ending words, each letter's children the rest of its list after it, then
// blank nodes whose children start from the list's end backwards. Every
// node starts a list, inside another, met in both orders.
GraphWriter OverlappingBlocks()
{
    GraphWriter g;
    while (g.Size() + MaxListNodes <= Full) {
        const int first = g.AddAlphabet(0, true, false);
        const int end = first + MaxListNodes - 1;
        for (int k = 0; k + 1 < Alphabet; ++k)
            g.SetChild(first + k, first + k + 1);
        for (int node = first + Alphabet; node <= end; ++node)
            g.Add(end - (node - first - Alphabet), 0, false, node == end);
    }
    return g;
}

// A 26-ary tree of 'a' to 'z' lists, laid out level by level until the file
// is full: every string of up to three letters and many of four are words.
GraphWriter WideTree()
{
    GraphWriter g;
    g.AddAlphabet(0, true);
    for (int parent = 1; g.Size() + Alphabet <= Full; ++parent)
        g.SetChild(parent, g.AddAlphabet(0, true));
    return g;
}

// Every string of 2 to 5 letters that holds a vowel (a, e, i, o, u or y)
// is a word: the graph mkslo compiles from such a list, nearly nine million
// words in 215 nodes. Its searches are long but not endless: nearly every
// word a rack can lay is one, and the best is hard to tell from the rest.
GraphWriter DenseWords()
{
    constexpr int Longest = 5;
    const auto vowel = [](int k) { return std::strchr("aeiouy", 'a' + k) != nullptr; };
    // The letters of the list after n letters, with or without a vowel
    // among them: after four without one, only a vowel makes a word.
    const auto letters = [&](int n, int withVowel) {
        std::vector<int> list;
        for (int k = 0; k < Alphabet; ++k)
            if (n + 1 < Longest || withVowel || vowel(k))
                list.push_back(k);
        return list;
    };
    // The lists by the letters before them, the top-level list first.
    int start[Longest][2] = {};
    for (int n = 0, next = TopLevelList; n < Longest; ++n)
        for (int v = n == 0 ? 0 : 1; v >= 0; --v) {
            start[n][v] = next;
            next += static_cast<int>(letters(n, v).size());
        }
    GraphWriter g;
    for (int n = 0; n < Longest; ++n)
        for (int v = n == 0 ? 0 : 1; v >= 0; --v) {
            const std::vector<int> list = letters(n, v);
            for (std::size_t i = 0; i < list.size(); ++i) {
                const bool withVowel = v || vowel(list[i]);
                g.Add(n + 1 < Longest ? start[n + 1][withVowel] : 0,
                      static_cast<Tile>('a' + list[i]), n >= 1 && withVowel,
                      i + 1 == list.size());
            }
        }
    return g;
}

// Words 'a' to 'z' with a blank node and an 'X' node in the top-level list
// whose children lead back to it: a loop no tile can enter.
GraphWriter LoopThroughNoTile()
{
    GraphWriter g;
    g.AddAlphabet(0, true, false);
    g.Add(TopLevelList, 0, false, false);
    g.Add(TopLevelList, BlankTile, true, true);
    return g;
}

} // namespace

std::vector<CraftedDictionary> CraftedDictionaries()
{
    return {
        {"loop", "a to z, each letter's children the list itself, no word ends",
         AlphabetLoop(false).Bytes()},
        {"loop-words", "the same, every letter ending a word", AlphabetLoop(true).Bytes()},
        {"loop-1000", "the loop followed by 1,000 blank nodes in its list",
         PaddedLoop(1 + Alphabet + 1000).Bytes()},
        {"loop-full", "the loop padded with blank nodes to the file's largest size",
         PaddedLoop(Full).Bytes()},
        {"overlap-down", "one long list of blank nodes, its nodes' children the rest of it, met "
                         "from the end backwards",
         OverlappingLists(false).Bytes()},
        {"overlap-up", "the same, each node's children the rest of the list after it",
         OverlappingLists(true).Bytes()},
        {"tree-to-list", "three levels of a to z whose leaves point, last first, into one list "
                         "of blank nodes",
         TreeIntoLongList().Bytes()},
        {"flat-after", "a to z, then blank nodes to the file's size, in one list",
         LongFlatList(true).Bytes()},
        {"flat-before", "blank nodes to the file's size, then a to z, in one list",
         LongFlatList(false).Bytes()},
        {"strings", "15 levels of a to z: every string a word start, no word ends",
         EveryString(false).Bytes()},
        {"strings-words", "15 levels of a to z, every string a word", EveryString(true).Bytes()},
        {"strings-blank-1st", "15 levels, each list 38 blank nodes, then a to z; no word ends",
         EveryString(false, 38, true).Bytes()},
        {"strings-blank-last", "15 levels, each list a to z, then 38 blank nodes; no word ends",
         EveryString(false, 38, false).Bytes()},
        {"increasing", "one list a to z, each letter's children the rest of it",
         IncreasingLetters().Bytes()},
        {"blocks", "64-node lists filling the file, every node starting a list inside its own, "
                   "met in both orders",
         OverlappingBlocks().Bytes()},
        {"wide-tree", "a tree of a to z lists filling the file: every string of up to three "
                      "letters a word",
         WideTree().Bytes()},
        {"loop-no-tile", "a to z, and a blank node and an X whose children lead back",
         LoopThroughNoTile().Bytes()},
        {"dense", "every string of 2 to 5 letters holding a vowel a word", DenseWords().Bytes()},
    };
}

std::vector<Position> CraftedPositions()
{
    const char* racks[] = {"abcdefg", "abcdeXX"};
    std::vector<Position> positions;
    std::mt19937 rng(20030923);
    for (int board = 0; board < 7; ++board) {
        Position base;
        base.firstMove = board == 0;
        const auto letter = [&] { return static_cast<Tile>('a' + rng() % Alphabet); };
        for (int k = 0; k < 12 && board > 0 && board < 4; ++k)
            base.tiles[1 + rng() % BoardSize][1 + rng() % BoardSize] = letter();
        // The last two boards: runs of 4 to 12 tiles across and down, so
        // that words pass many tiles and each is looked up in its list.
        for (int run = 0; run < 3 * (board - 3) && board < 6; ++run) {
            const bool across = rng() % 2;
            const int length = 4 + rng() % 9;
            const int x = 1 + rng() % BoardSize, y = 1 + rng() % BoardSize;
            for (int k = 0; k < length && (across ? x : y) + k <= BoardSize; ++k)
                base.tiles[across ? x + k : x][across ? y : y + k] = letter();
        }
        // The last: every square taken but the middle row and column, so
        // that each new tile makes a cross word of seven tiles or more.
        for (int x = 1; x <= BoardSize && board == 6; ++x)
            for (int y = 1; y <= BoardSize; ++y)
                if (x != CentreSquare && y != CentreSquare)
                    base.tiles[x][y] = letter();
        for (const char* rack : racks) {
            Position p = base;
            for (int k = 0; k < RackSlots; ++k)
                p.rack.slots[k] = static_cast<Tile>(rack[k]);
            positions.push_back(p);
        }
    }
    return positions;
}
