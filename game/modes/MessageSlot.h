#pragma once
// The one place over the pitch where the match's messages show: a shot's grade, the runs
// of the ball, the new-high-score badge, OUT, YOU WON and the celebrations' words. One
// message shows at a time for its own seconds; the others wait their turn in order. A
// grade still waiting gives way to a newer one, so a run of quick swings never builds a
// queue of stale grades. Time is game time: a frozen match holds its message.
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class MessageSlot : public engine::Component {
public:
    enum class Kind { Shot, Runs, Record, Result };
    static constexpr size_t kKinds = 4;

    struct Message {
        Kind kind;
        std::string text;
        std::string detail;  // a grade's timing ("12 ms early"), on its own pill under it
    };

    // How one kind of message looks: the object shown in the slot, the label that takes
    // the text (may be empty), how long it stays, and anything else to fill in as it shows.
    struct Face {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::GameObject> detailObject;  // shown only for a message with a detail
        engine::Ref<engine::Text> detailLabel;
        float seconds = 1.5f;
        std::function<void(const Message&)> onShow;
    };

    std::array<Face, kKinds> faces;

    Face& FaceOf(Kind kind) { return faces[static_cast<size_t>(kind)]; }

    // Shows `text` now if the slot is free, else queues it behind the others; a grade drops
    // any older grade still waiting.
    void Post(Kind kind, const std::string& text);
    // Adds the latest grade's timing to it, whether it shows already or still waits.
    void AddDetail(const std::string& detail);
    // The innings starts again: nothing shows and nothing waits.
    void Clear();

    const std::optional<Message>& Showing() const { return showing_; }
    const std::deque<Message>& Waiting() const { return waiting_; }
    // Showing or waiting.
    bool Holds(const std::string& text) const;

    void Update() override;

private:
    void ShowNext();
    void Hide(const Message& message);
    static void ShowDetail(const Face& face, const std::string& detail);

    std::optional<Message> showing_;
    std::deque<Message> waiting_;
    float left_ = 0;  // seconds the message on show has still to go
};
