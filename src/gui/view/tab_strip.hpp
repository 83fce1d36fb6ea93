#pragma once

#include <functional>
#include <vector>

#include <QWidget>

namespace gui {

// A tab strip with as many rows of tabs as its captions need (the toolkit's tab bar has one row
// only). Tabs are stretched to fill each row; the tab under the mouse is highlighted. The area
// below the tabs holds the strip's child widgets.
class TabStrip : public QWidget {
public:
    explicit TabStrip(QWidget* parent);

    void setTabs(const std::vector<QString>& captions);
    void setCurrent(int index);
    int current() const { return current_; }
    int count() const { return static_cast<int>(captions_.size()); }
    int rowCount() const;
    // Where a tab is drawn, for tests and accessibility.
    QRect tabRect(int index) const;
    // The area below the tabs, in the strip's coordinates.
    QRect clientRect() const;

    // A user's click (or key) on a tab.
    std::function<void(int index)> onClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Arrange() const;
    int TabAt(QPoint point) const;
    int RowHeight() const;

    std::vector<QString> captions_;
    int current_ = 0;
    int hover_ = -1;
    mutable std::vector<QRect> rects_;
    mutable int rows_ = 0;
    mutable int arrangedWidth_ = -1;
};

}  // namespace gui
