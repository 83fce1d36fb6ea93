#pragma once

// A built-in picture (gui/view/picture_source.hpp) drawn as large as its widget allows, its
// proportions kept and centred; a picture that does not exist shows as a light frame.
//
// A picture is read when it is first drawn (or asked whether it draws), not when it is named:
// the pictures of pages never opened cost nothing. Widgets showing the same picture share one
// reading of it.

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
    QSvgRenderer* renderer() const;

    QString name_;
    bool named_ = false;
    mutable bool loaded_ = false;
    mutable std::shared_ptr<QSvgRenderer> renderer_;
};

}  // namespace gui
