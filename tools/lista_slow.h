// The words of the loaded dictionary, read back from its graph.
#pragma once

#include <functional>
#include <string>

// Calls visit with every word of the loaded dictionary, of at most 15
// letters 'a' to 'z', in the graph's order (a word reached along two paths
// comes twice); nodes of other letters and what lies below them are passed
// over. The loader refuses a graph whose lists lead back into themselves
// through such letters, so the words end.
void ForEachWord(const std::function<void(const std::string&)>& visit);
