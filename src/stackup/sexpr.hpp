#pragma once

// A small reader of S-expressions as KiCad writes them: lists in parentheses, atoms bare or in
// double quotes (with backslash escapes). Iterative (no recursion however deep the text nests),
// and it keeps only the top-level lists it is asked for, so a large board costs little memory.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stackup::sexpr {

struct Node {
    std::string atom;     // an atom's text; empty for a list
    bool quoted = false;  // the atom was written in quotes
    bool list = false;
    std::vector<Node> items;  // a list's items
    int line = 0;             // where it starts, from 1

    // The first item, when it is an atom: a list's keyword, e.g. "layer" in (layer "F.Cu" ...).
    std::string_view head() const;
    // The first list item whose keyword is `keyword`, or nullptr.
    const Node* find(std::string_view keyword) const;
};

struct Document {
    std::optional<Node> root;  // the outermost list, with only the kept top-level lists in it
    std::string error;         // damaged syntax, with its line
};

// Parses `text`, one outermost list. Of the outermost list's items, lists whose keyword is not in
// `keep` are checked for syntax and dropped. Lists nested deeper than `maxDepth` are refused.
Document Parse(std::string_view text, const std::vector<std::string_view>& keep, int maxDepth = 200);

}  // namespace stackup::sexpr
