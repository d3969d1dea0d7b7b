#include "cardswap/ui/CardFaceCache.h"

#include "cardswap/model/CardTable.h"
#include "cardswap/ui/CardArt.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace cardswap::ui {

QPixmap CardFaceCache::face(const void* holder, int picture, QSize pixels)
{
    if (picture < 1 || picture > MaxCards || pixels.isEmpty())
        return {};
    const Key key{pixels.width(), pixels.height()};
    hold(holder, key);
    Faces& faces = sizes_[key];
    QPixmap& face = faces.pictures[static_cast<std::size_t>(picture)];
    if (face.isNull() && !faces.tableDrawn &&
        std::find(tablePictures_.begin(), tablePictures_.end(), picture) != tablePictures_.end())
        drawTable(faces, pixels);
    if (face.isNull())
        face = CardFace(picture, pixels);
    return face;
}

void CardFaceCache::drawTable(Faces& faces, QSize pixels)
{
    faces.tableDrawn = true;
    // The table moves to this size: the faces of the others go first, so that the new ones take
    // the memory they leave instead of more. A holder still at another size draws what it shows
    // again when it paints.
    for (auto& [key, other] : sizes_)
        if (&other != &faces)
            other.pictures.fill(QPixmap());
    std::vector<int> wanted;
    std::array<bool, MaxCards + 1> taken{};
    for (const int picture : tablePictures_) {
        if (picture < 1 || picture > MaxCards || taken[static_cast<std::size_t>(picture)])
            continue;
        taken[static_cast<std::size_t>(picture)] = true;
        if (faces.pictures[static_cast<std::size_t>(picture)].isNull())
            wanted.push_back(picture);
    }
    // Images may be drawn on any thread; pixmaps are made from them here, on the GUI thread. Their
    // pixels are allocated here too, so that the faces of every size come from and go back to the
    // GUI thread's memory: made on the helpers, they would stay behind in a pool of each helper's.
    PrepareCardFaces();
    std::vector<QImage> images;
    images.reserve(wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i)
        images.push_back(CardFaceCanvas(pixels));
    std::atomic<std::size_t> next{0};
    const auto draw = [&] {
        for (std::size_t i; (i = next++) < wanted.size();)
            PaintCardFace(images[i], wanted[i]);
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t)
        threads.emplace_back(draw);
    draw();
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < wanted.size(); ++i)
        faces.pictures[static_cast<std::size_t>(wanted[i])] = QPixmap::fromImage(std::move(images[i]));
}

void CardFaceCache::hold(const void* holder, Key key)
{
    const auto held = held_.find(holder);
    if (held != held_.end() && held->second == key)
        return;
    ++sizes_[key].holders;
    if (held == held_.end()) {
        held_.emplace(holder, key);
        return;
    }
    const auto old = sizes_.find(held->second);
    if (old != sizes_.end() && --old->second.holders == 0)
        sizes_.erase(old);
    held->second = key;
}

std::size_t CardFaceCache::faceCount() const
{
    std::size_t count = 0;
    for (const auto& [key, faces] : sizes_)
        for (const QPixmap& face : faces.pictures)
            count += !face.isNull();
    return count;
}

} // namespace cardswap::ui
