// What a screen drew on one picture box and where, and the boxes that overlap.
#include "support/drawn_boxes.h"

#include <algorithm>
#include <cstdlib>

namespace velmora::test {

TextRect DrawnTextRect(const TextDrawCall& call) {
    if (call.kind == TextDrawCall::Print) return call.rect;
    PictureBox measure("Measure", 1, 1);
    measure.SetFont(call.font);
    const TextRect& r = call.rect;
    const int w = measure.TextWidth(call.text);
    const bool wraps =
        (call.flags & DT_WORDBREAK) && !(call.flags & DT_SINGLELINE) && w > r.Width();
    if (wraps) {
        TextRect calc = r;
        measure.DrawText(call.text, calc, call.flags | DT_CALCRECT);
        return {r.left, r.top, r.right, r.top + calc.Height()};
    }
    const int h = measure.TextHeight(call.text);
    int left = r.left;
    if (call.flags & DT_RIGHT)
        left = r.right - w;
    else if (call.flags & DT_CENTER)
        left = (r.left + r.right - w) / 2;
    int top = r.top;
    if ((call.flags & DT_SINGLELINE) && (call.flags & DT_VCENTER))
        top = (r.top + r.bottom - h) / 2;
    else if ((call.flags & DT_SINGLELINE) && (call.flags & DT_BOTTOM))
        top = r.bottom - h;
    return {left, top, left + w, top + h};
}

bool Overlap(const TextRect& a, const TextRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

DrawnBoxes::DrawnBoxes(const PictureBox* box) : box_(box) {
    SetTextRecorder([this](const TextDrawCall& call) {
        if (call.box != box_ || call.text.empty()) return;
        const TextRect at = DrawnTextRect(call);
        // Cut by its rectangle, or by the box's own edges where the rectangle runs past them.
        if (call.kind == TextDrawCall::DrawText &&
            (at.left < std::max(call.rect.left, 0) ||
             at.right > std::min(call.rect.right, box_->Width())))
            cut_.push_back(call.text);
        Put({call.text, at, true});
    });
    SetBlitRecorder([this](const BlitCall& call) {
        if (call.box != box_) return;
        const long long area = 1LL * call.rect.Width() * call.rect.Height();
        if (area * 4 >= 1LL * box_->Width() * box_->Height()) return;
        Put({"picture", call.rect, false});
    });
}

DrawnBoxes::~DrawnBoxes() {
    SetTextRecorder({});
    SetBlitRecorder({});
}

void DrawnBoxes::Put(DrawnBox b) {
    // The same text or picture drawn again at (or a pixel off) a place it holds is one box:
    // where it was drawn last.
    for (DrawnBox& kept : boxes_) {
        if (kept.what != b.what || kept.text != b.text) continue;
        if (std::abs(kept.rect.left - b.rect.left) <= 1 &&
            std::abs(kept.rect.top - b.rect.top) <= 1 && kept.rect.Width() == b.rect.Width() &&
            kept.rect.Height() == b.rect.Height()) {
            kept.rect = b.rect;  // the text is drawn after its shadow
            return;
        }
    }
    boxes_.push_back(std::move(b));
}

TextRect DrawnBoxes::TextBox(const std::string& text) const {
    for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it)
        if (it->text && it->what == text) return it->rect;
    return {};
}

std::vector<std::string> DrawnBoxes::NotDrawn(const std::vector<std::string>& texts) const {
    std::vector<std::string> missing;
    for (const std::string& text : texts)
        if (std::none_of(boxes_.begin(), boxes_.end(),
                         [&](const DrawnBox& b) { return b.text && b.what == text; }))
            missing.push_back(text);
    return missing;
}

std::vector<std::string> DrawnBoxes::Overlaps() const {
    auto name = [](const DrawnBox& b) {
        const TextRect& r = b.rect;
        return "\"" + b.what + "\" at " + std::to_string(r.left) + "," + std::to_string(r.top) +
               "-" + std::to_string(r.right) + "," + std::to_string(r.bottom);
    };
    std::vector<std::string> found;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        for (std::size_t j = i + 1; j < boxes_.size(); ++j)
            if (Overlap(boxes_[i].rect, boxes_[j].rect))
                found.push_back(name(boxes_[i]) + " / " + name(boxes_[j]));
    return found;
}

std::vector<std::string> DrawnBoxes::OverlapsWithin(const std::vector<TextRect>& regions) const {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const TextRect& a = boxes_[i].rect;
        const bool inRegion = std::any_of(regions.begin(), regions.end(),
                                          [&](const TextRect& r) { return Overlap(a, r); });
        if (!inRegion) continue;
        for (std::size_t j = i + 1; j < boxes_.size(); ++j)
            if (Overlap(a, boxes_[j].rect))
                found.push_back(boxes_[i].what + " / " + boxes_[j].what);
    }
    return found;
}

}  // namespace velmora::test
