#pragma once

// A built-in picture (gui/view/picture_source.hpp) drawn as large as its widget allows, its
// proportions kept and centred; a picture that does not exist shows as a light frame.

#include <QString>
#include <QWidget>

#include <memory>

class QSvgRenderer;

namespace gui {

class SvgPicture : public QWidget {
public:
    explicit SvgPicture(QWidget* parent = nullptr);
    ~SvgPicture() override;

    // Nothing happens when the name is the one shown.
    void setPicture(const QString& name);
    const QString& picture() const { return name_; }
    // Whether the picture exists and loads (else the frame shows).
    bool drawn() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    bool named_ = false;
    std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace gui
