#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QString>

// The pieces on the board scene, in twips: the circle Shape3(k), which turns into a rounded
// square, and the number label Label3(k) over it. Neither takes the mouse itself: the board
// scene tells a click on a label from one beside it.
namespace hopmaze::ui {

class PiecePictures;

class ShapeItem : public QGraphicsItem {
public:
    enum { Type = UserType + 1 };
    // The pictures are the board's, shared by all its pieces.
    explicit ShapeItem(PiecePictures& pictures);

    void setLook(const QColor& fill, const QColor& border);
    // 3 circle, 5 rounded square.
    void setShape(int shape);
    int shapeCode() const { return shape_; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    PiecePictures& pictures_;
    int shape_ = 3;
    QColor fill_, border_;
};

class NumberItem : public QGraphicsItem {
public:
    enum { Type = UserType + 2 };
    explicit NumberItem(int index);

    int index() const { return index_; }
    void setLook(const QColor& back, const QColor& text, const QFont& font);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    QColor back() const { return back_; }
    QColor textColour() const { return text_; }
    QFont font() const { return font_; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int index_;
    QString caption_;
    QColor back_, text_;
    QFont font_;
};

} // namespace hopmaze::ui
