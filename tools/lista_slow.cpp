#include "tools/lista_slow.h"

#include <cstdint>
#include <vector>

#include "model/litery.h"
#include "model/plansza.h"
#include "model/slownik.h"

namespace {

void VisitFrom(int list, std::string& prefix,
               const std::function<void(const std::string&)>& visit)
{
    for (int i = list; i > 0 && i < Slownik::Limit(); ++i) {
        const Wezel& n = Slownik::Node(i);
        // A node no tile matches (0, 'X', 'Y', 'Z') begins no word the game
        // can lay; the loader lets such nodes repeat, so a damaged file may
        // chain thousands of them.
        if (!IsLetterTile(n.letter)) {
            if (n.lastSibling)
                break;
            continue;
        }
        prefix.push_back(static_cast<char>(n.letter));
        if (n.endOfWord)
            visit(prefix);
        if (n.firstChild > 0 && prefix.size() < BoardSize)
            VisitFrom(n.firstChild, prefix, visit);
        prefix.pop_back();
        if (n.lastSibling)
            break;
    }
}

} // namespace

void ForEachWord(const std::function<void(const std::string&)>& visit)
{
    std::string prefix;
    VisitFrom(TopLevelList, prefix, visit);
}
