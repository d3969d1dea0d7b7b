#pragma once

#include <QPixmap>
#include <QSize>
#include <array>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cardswap::ui {

// The card faces the table shows, each drawn once per picture and pixel size. A size is kept only
// while some picture on the table is shown at it: when the last one has gone to another size, as
// at every step of a resize, the faces of the old size are let go.
class CardFaceCache {
public:
    // The face of picture 1..104 at pixels, for a holder (a card or the zoom picture) that shows
    // its pictures at that size from now on. A null pixmap for a picture outside the packs or an
    // empty size.
    QPixmap face(const void* holder, int picture, QSize pixels);

    // The pictures the table shows now. The first of them asked for at a new size brings all of
    // them, drawn side by side on several threads: a resize paints every card at the new size.
    void setTablePictures(std::vector<int> pictures) { tablePictures_ = std::move(pictures); }

    // The sizes held and the faces drawn for them.
    std::size_t sizeCount() const { return sizes_.size(); }
    std::size_t faceCount() const;

private:
    using Key = std::pair<int, int>;
    struct Faces {
        int holders = 0;
        bool tableDrawn = false;
        std::array<QPixmap, 105> pictures; // [1..104]
    };
    void hold(const void* holder, Key key);
    void drawTable(Faces& faces, QSize pixels);

    std::vector<int> tablePictures_;
    std::map<Key, Faces> sizes_;
    std::unordered_map<const void*, Key> held_;
};

} // namespace cardswap::ui
