// What a screen drew on one picture box or every box and where, the boxes that overlap and the
// texts that do not stand whole in their room.
#include "support/drawn_boxes.h"

#include <algorithm>
#include <cstdlib>

namespace velmora::test {

TextRect DrawnTextRect(const TextDrawCall& call) {
    if (call.kind == TextDrawCall::Print) return call.rect;
    PictureBox measure("Measure", 1, 1);
    measure.SetFont(call.font);
    const TextRect& r = call.rect;
    // Blank lines at a text's end show nothing.
    std::string_view text = call.text;
    if (!(call.flags & DT_SINGLELINE))
        while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
            text.remove_suffix(1);
    const int w = measure.TextWidth(text);
    const bool wraps =
        (call.flags & DT_WORDBREAK) && !(call.flags & DT_SINGLELINE) && w > r.Width();
    if (wraps) {
        TextRect calc = r;
        measure.DrawText(text, calc, call.flags | DT_CALCRECT);
        return {r.left, r.top, r.right, r.top + calc.Height()};
    }
    const int h = measure.TextHeight(text);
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
        if ((!everyBox_ && call.box != box_) || !call.box || call.text.empty()) return;
        const TextRect at = DrawnTextRect(call);
        const TextRect edges{0, 0, call.box->Width(), call.box->Height()};
        // Cut by its rectangle, or by the box's own edges where the rectangle runs past them.
        if (call.kind == TextDrawCall::DrawText &&
            (at.left < std::max(call.rect.left, 0) ||
             at.right > std::min(call.rect.right, call.box->Width())))
            cut_.push_back(call.text);
        const TextRect room = call.kind == TextDrawCall::DrawText ? call.rect : edges;
        PictureBox measure("Measure", 1, 1);
        measure.SetFont(call.font);
        Put({call.text, at, true, room, call.box, edges, 0, measure.TextHeight("X")});
    });
    SetBlitRecorder([this](const BlitCall& call) {
        if ((!everyBox_ && call.box != box_) || !call.box) return;
        // What a copy covers whole no longer shows.
        if (call.covers)
            std::erase_if(boxes_, [&](const DrawnBox& b) {
                return b.on == call.box && b.rect.left >= call.rect.left &&
                       b.rect.right <= call.rect.right && b.rect.top >= call.rect.top &&
                       b.rect.bottom <= call.rect.bottom;
            });
        if (call.fill) return;
        DrawnBox picture{"picture", call.rect, false, {}, call.box};
        picture.edges = {0, 0, call.box->Width(), call.box->Height()};
        const long long area = 1LL * call.rect.Width() * call.rect.Height();
        if (area * 4 < 1LL * picture.edges.Width() * picture.edges.Height()) {
            Put(std::move(picture));
        } else if (call.covers) {  // a blend of that size shows what was drawn under it
            picture.order = static_cast<int>(++draws_);
            backdrops_.push_back(std::move(picture));
        }
    });
}

DrawnBoxes::DrawnBoxes() : DrawnBoxes(nullptr) {
    everyBox_ = true;
}

DrawnBoxes::~DrawnBoxes() {
    SetTextRecorder({});
    SetBlitRecorder({});
}

void DrawnBoxes::Put(DrawnBox b) {
    b.order = static_cast<int>(++draws_);
    // The same text or picture drawn again on its box at (or a pixel off) a place it holds is
    // one box: where it was drawn last.
    for (DrawnBox& kept : boxes_) {
        if (kept.what != b.what || kept.text != b.text || kept.on != b.on) continue;
        if (std::abs(kept.rect.left - b.rect.left) <= 1 &&
            std::abs(kept.rect.top - b.rect.top) <= 1 && kept.rect.Width() == b.rect.Width() &&
            kept.rect.Height() == b.rect.Height()) {
            kept.rect = b.rect;  // the text is drawn after its shadow
            kept.room = b.room;
            kept.order = b.order;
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

std::string RectText(const TextRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

namespace {

// A drawn box named by what it is and where it stands, a text's line breaks shown as "|".
std::string Named(const DrawnBox& b) {
    std::string what;
    for (std::size_t i = 0; i < b.what.size(); ++i) {
        if (b.what[i] == '\r' && i + 1 < b.what.size() && b.what[i + 1] == '\n') continue;
        what += b.what[i] == '\n' || b.what[i] == '\r' ? '|' : b.what[i];
    }
    return "\"" + what + "\" at " + RectText(b.rect);
}

// Whether two boxes stand on one picture box (a box added by hand stands on any).
bool SameBox(const DrawnBox& a, const DrawnBox& b) {
    return !a.on || !b.on || a.on == b.on;
}

bool Inside(const TextRect& inner, const TextRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

}  // namespace

std::vector<std::string> DrawnBoxes::Overlaps() const {
    const auto name = Named;
    std::vector<std::string> found;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        for (std::size_t j = i + 1; j < boxes_.size(); ++j)
            if (SameBox(boxes_[i], boxes_[j]) && Overlap(boxes_[i].rect, boxes_[j].rect))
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
            if (SameBox(boxes_[i], boxes_[j]) && Overlap(a, boxes_[j].rect))
                found.push_back(boxes_[i].what + " / " + boxes_[j].what);
    }
    return found;
}

std::vector<std::string> DrawnBoxes::UnfitTexts() const {
    std::vector<const DrawnBox*> texts;
    for (const DrawnBox& b : boxes_)
        if (b.text && b.on) texts.push_back(&b);
    std::sort(texts.begin(), texts.end(),
              [](const DrawnBox* a, const DrawnBox* b) { return a->order < b->order; });
    // A text's cell keeps a pixel of blank on each side of its letters: a cell that only touches
    // another box hides nothing of either.
    const auto letters = [](const TextRect& r) {
        return TextRect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    };
    std::vector<std::string> found;
    for (const DrawnBox* t : texts) {
        const std::string where =
            t->on->Name() + ": " + Named(*t) + " in room " + RectText(t->room) + ": ";
        const TextRect& r = t->rect;
        // A text of several lines loses those below its room's foot.
        const bool lines = r.Height() >= 2 * t->lineHeight && r.bottom > t->room.bottom;
        if (r.left < t->edges.left || r.right > t->edges.right || r.top < t->edges.top ||
            r.bottom > t->edges.bottom)
            found.push_back(where + "runs past its box " + RectText(t->edges));
        else if (r.left < t->room.left || r.right > t->room.right || lines)
            found.push_back(where + "runs past its room");
        for (const DrawnBox& o : boxes_) {
            if (&o == t || !SameBox(o, *t)) continue;
            if (o.text) {
                // Each pair of texts once, named by the one drawn later.
                if (o.order < t->order && Overlap(letters(o.rect), letters(r)))
                    found.push_back(where + "stands on " + Named(o));
            } else if (!Overlap(o.rect, letters(r))) {
                continue;
            } else if (o.order > t->order) {
                found.push_back(where + "stands under " + Named(o));
            } else if (!Inside(letters(r), o.rect)) {
                found.push_back(where + "stands across " + Named(o));
            }
        }
        // A text on a backdrop is drawn over it; a backdrop copied over a text wholly hid it, so
        // that the text no longer counts, and over a part of it hides those letters.
        for (const DrawnBox& o : backdrops_)
            if (o.on == t->on && o.order > t->order && Overlap(o.rect, letters(r)))
                found.push_back(where + "stands under " + Named(o));
    }
    return found;
}

}  // namespace velmora::test
