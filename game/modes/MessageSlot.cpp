#include "game/modes/MessageSlot.h"

#include <algorithm>

#include "engine/core/World.h"

void MessageSlot::Post(Kind kind, const std::string& text) {
    Message message{kind, text, {}};
    // A grade that has not shown yet is stale once the next swing is graded: it gives up
    // its place, and the newer one waits behind whatever came before it.
    if (kind == Kind::Shot) std::erase_if(waiting_, [](const Message& m) { return m.kind == Kind::Shot; });
    waiting_.push_back(std::move(message));
    if (!showing_) ShowNext();
}

void MessageSlot::AddDetail(const std::string& detail) {
    for (auto m = waiting_.rbegin(); m != waiting_.rend(); ++m)
        if (m->kind == Kind::Shot) {
            m->detail = detail;
            return;
        }
    if (!showing_ || showing_->kind != Kind::Shot) return;
    showing_->detail = detail;
    ShowDetail(FaceOf(Kind::Shot), detail);
}

void MessageSlot::ShowDetail(const Face& face, const std::string& detail) {
    if (face.detailLabel) face.detailLabel->text = detail;
    if (face.detailObject) face.detailObject->SetActive(!detail.empty());
}

void MessageSlot::Clear() {
    waiting_.clear();
    if (showing_) Hide(*showing_);
    showing_.reset();
    left_ = 0;
}

bool MessageSlot::Holds(const std::string& text) const {
    if (showing_ && showing_->text == text) return true;
    return std::any_of(waiting_.begin(), waiting_.end(), [&](const Message& m) { return m.text == text; });
}

void MessageSlot::Update() {
    if (!showing_) return;
    left_ -= world().clock().deltaTime();
    if (left_ > 0) return;
    Hide(*showing_);
    showing_.reset();
    ShowNext();
}

void MessageSlot::ShowNext() {
    if (waiting_.empty()) return;
    showing_ = std::move(waiting_.front());
    waiting_.pop_front();
    Face& face = FaceOf(showing_->kind);
    left_ = face.seconds;
    if (face.label) face.label->text = showing_->text;
    if (face.onShow) face.onShow(*showing_);
    ShowDetail(face, showing_->detail);
    // Shown again from the start, so whatever runs on showing runs for this message.
    if (face.object) {
        face.object->SetActive(false);
        face.object->SetActive(true);
    }
}

void MessageSlot::Hide(const Message& message) {
    if (const Face& face = FaceOf(message.kind); face.object) face.object->SetActive(false);
}
