#include "gui/view/picture_source.hpp"

#include <algorithm>

#include <QFile>

namespace gui {

namespace {

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

QByteArray WithoutComments(const QByteArray& css) {
    QByteArray text;
    for (qsizetype at = 0; at < css.size();) {
        const qsizetype open = css.indexOf("/*", at);
        if (open < 0) {
            text += css.mid(at);
            break;
        }
        text += css.mid(at, open - at);
        const qsizetype close = css.indexOf("*/", open + 2);
        at = close < 0 ? css.size() : close + 2;
    }
    return text;
}

// The classes the elements of `svg` name in their class attributes.
std::vector<QByteArray> ClassesNamed(const QByteArray& svg) {
    std::vector<QByteArray> classes;
    for (qsizetype at = svg.indexOf("class="); at >= 0; at = svg.indexOf("class=", at + 1)) {
        if (at > 0 && IsNameChar(svg[at - 1])) continue;  // another attribute ending in "class"
        const qsizetype open = at + 6;
        if (open >= svg.size() || (svg[open] != '"' && svg[open] != '\'')) continue;
        const qsizetype close = svg.indexOf(svg[open], open + 1);
        if (close < 0) break;
        for (const QByteArray& name : svg.mid(open + 1, close - open - 1).simplified().split(' '))
            if (!name.isEmpty()) classes.push_back(name);
    }
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

}  // namespace

PictureStyle::PictureStyle(const QByteArray& css) : whole_(css) {
    const QByteArray text = WithoutComments(css);
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = text.indexOf('{', at);
        if (open < 0) {
            plain_ = plain_ && text.mid(at).trimmed().isEmpty();
            break;
        }
        const qsizetype close = text.indexOf('}', open);
        const QByteArray selectors = text.mid(at, open - at).trimmed();
        // At-rules, attribute selectors and nested blocks are beyond a plain split: such a sheet
        // goes in whole.
        if (close < 0 || selectors.isEmpty() || selectors.contains('@') || selectors.contains('[') ||
            text.mid(open + 1, close - open - 1).contains('{')) {
            plain_ = false;
            break;
        }
        Rule rule;
        rule.text = selectors + " {" + text.mid(open + 1, close - open - 1) + "}\n";
        for (const QByteArray& selector : selectors.split(',')) {
            std::vector<QByteArray> classes;
            for (qsizetype dot = selector.indexOf('.'); dot >= 0; dot = selector.indexOf('.', dot + 1)) {
                qsizetype end = dot + 1;
                while (end < selector.size() && IsNameChar(selector[end])) ++end;
                classes.push_back(selector.mid(dot + 1, end - dot - 1));
            }
            rule.selectorClasses.push_back(std::move(classes));
        }
        rules_.push_back(std::move(rule));
        at = close + 1;
    }
}

QByteArray PictureStyle::RulesFor(const QByteArray& svg) const {
    if (!plain_) return whole_;
    const std::vector<QByteArray> named = ClassesNamed(svg);
    const auto isNamed = [&named](const QByteArray& name) {
        return std::binary_search(named.begin(), named.end(), name);
    };
    QByteArray rules;
    for (const Rule& rule : rules_) {
        const bool canMatch = std::any_of(rule.selectorClasses.begin(), rule.selectorClasses.end(),
                                          [&isNamed](const std::vector<QByteArray>& classes) {
                                              return std::all_of(classes.begin(), classes.end(), isNamed);
                                          });
        if (canMatch) rules += rule.text;
    }
    return rules;
}

namespace {

QByteArray WithRules(const QByteArray& svg, const QByteArray& rules) {
    const qsizetype open = svg.indexOf("<svg");
    const qsizetype end = open < 0 ? -1 : svg.indexOf('>', open);
    if (end < 0) return svg;
    QByteArray styled = svg;
    styled.insert(end + 1, "\n<style type=\"text/css\">\n" + rules + "</style>\n");
    return styled;
}

}  // namespace

QByteArray WithStyleSheet(const QByteArray& svg, const QByteArray& css) {
    return WithRules(svg, PictureStyle(css).RulesFor(svg));
}

QByteArray StyledPicture(const QString& name) {
    static const PictureStyle style(ReadResource(QStringLiteral(":/pictures/style.css")));
    const QByteArray svg = ReadResource(QStringLiteral(":/pictures/%1.svg").arg(name));
    return svg.isEmpty() ? svg : WithRules(svg, style.RulesFor(svg));
}

}  // namespace gui
