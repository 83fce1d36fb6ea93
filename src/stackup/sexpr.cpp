#include "stackup/sexpr.hpp"

#include <algorithm>
#include <cctype>

namespace stackup::sexpr {

std::string_view Node::head() const {
    if (!list || items.empty() || items.front().list) return {};
    return items.front().atom;
}

const Node* Node::find(std::string_view keyword) const {
    for (const Node& item : items)
        if (item.list && item.head() == keyword) return &item;
    return nullptr;
}

Document Parse(std::string_view text, const std::vector<std::string_view>& keep, int maxDepth) {
    // The lists being read, outermost first; a dropped list is read without being stored.
    struct Open {
        Node node;
        bool stored;
    };
    std::vector<Open> open;
    std::optional<Node> root;
    int line = 1;
    const auto fail = [&](const std::string& what) {
        return Document{std::nullopt, "damaged syntax at line " + std::to_string(line) + ": " + what};
    };
    const auto add = [&](Node node) {
        Open& parent = open.back();
        if (!parent.stored) return;
        // The outermost list's items: keep its atoms and the lists asked for.
        if (open.size() == 1 && node.list && std::find(keep.begin(), keep.end(), node.head()) == keep.end()) return;
        parent.node.items.push_back(std::move(node));
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '(') {
            if (root) return fail("text after the end of the outermost list");
            if (static_cast<int>(open.size()) >= maxDepth) return fail("lists nested too deep");
            // A list is stored while its parent is; the outermost list's items are decided on closing
            // (their keyword is not known yet), so they are read stored and dropped by add().
            const bool stored = open.empty() || open.back().stored;
            Node node;
            node.list = true;
            node.line = line;
            open.push_back({std::move(node), stored});
            ++i;
        } else if (c == ')') {
            if (open.empty()) return fail("a ')' closes no list");
            Open closed = std::move(open.back());
            open.pop_back();
            if (open.empty()) root = std::move(closed.node);
            else add(std::move(closed.node));
            ++i;
        } else {
            if (open.empty()) return fail("text outside any list");
            Node atom;
            atom.line = line;
            if (c == '"') {
                atom.quoted = true;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char d = text[i++];
                    if (d == '"') {
                        closed = true;
                        break;
                    }
                    if (d == '\n') ++line;
                    if (d == '\\' && i < text.size()) {
                        const char e = text[i++];
                        atom.atom += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    } else {
                        atom.atom += d;
                    }
                }
                if (!closed) return fail("a quoted text is never closed");
            } else {
                const std::size_t start = i;
                while (i < text.size() && text[i] != '(' && text[i] != ')' && text[i] != '"' &&
                       !std::isspace(static_cast<unsigned char>(text[i])))
                    ++i;
                atom.atom.assign(text.substr(start, i - start));
            }
            add(std::move(atom));
        }
    }
    if (!open.empty()) return fail("the file ends inside a list (" + std::to_string(open.size()) + " left open)");
    if (!root) return Document{std::nullopt, "the file holds no list"};
    return Document{std::move(root), {}};
}

}  // namespace stackup::sexpr
