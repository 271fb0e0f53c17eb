/*
 * Serves values from three sets: defaults_, fetched_ and active_. Fetch reads the document and
 * queues it; AfterUpdate hands it to Answer once its latency has passed, and a successful answer
 * fills fetched_. Activate copies that set to active_, which AllValues lays over the defaults.
 * Callers' callbacks run from AfterUpdate, so a request never calls back inside itself.
 */
#include "services/config/LocalRemoteConfig.h"

#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace services {
namespace {

void TraceFailure(const char* reason) { engine::Trace::Event("config", {{"op", "failed"}, {"reason", reason}}); }

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(engine::World& world) : world_(world) {}

// Wall-clock time, used for the cache age and the throttle. Latency is measured on the world's
// unscaled clock instead, so the two must not be mixed.
double LocalRemoteConfig::Unix() const {
    if (unixNow) return unixNow();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void LocalRemoteConfig::Post(std::function<void()> callback) {
    if (callback) callbacks_.push_back(std::move(callback));
}

void LocalRemoteConfig::SetDefaults(RemoteValues defaults, std::function<void()> done) {
    defaults_ = std::move(defaults);
    Post(std::move(done));
}

void LocalRemoteConfig::Fetch(double cacheExpirationSeconds, std::function<void(FetchOutcome)> done) {
    PendingFetch fetch;
    fetch.cacheExpiration = cacheExpirationSeconds;
    fetch.done = std::move(done);
    // The file is read now because its own latency sets the due time; later edits to it do not
    // reach this fetch. When nothing was read, the fetch is due at the next AfterUpdate.
    fetch.read = !path_.empty() && RemoteConfigDocument::ReadFile(path_, fetch.doc, fetch.error);
    fetch.due = world_.clock().unscaledTime() + (fetch.read ? fetch.doc.latency : 0);
    fetches_.push_back(std::move(fetch));
}

FetchOutcome LocalRemoteConfig::Answer(PendingFetch& fetch) {
    const double now = Unix();
    // The cache is tried before the throttle and the document. With values fetched at 1000 and an
    // expiry of 3600, a fetch answered at 4599 uses the cache and one at 4600 does not.
    if (haveFetched_ && now - info_.fetchTime < fetch.cacheExpiration) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        engine::Trace::Event("config", {{"op", "fetch"}, {"values", fetched_.size()}, {"cached", true}});
        return FetchOutcome::Completed;
    }
    // A failure leaves fetched_ and fetchTime alone, so values from an earlier fetch can still be
    // activated.
    auto fail = [&](FetchFailureReason reason, const char* name) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = reason;
        TraceFailure(name);
        return FetchOutcome::Faulted;
    };
    if (now < info_.throttledEndTime) return fail(FetchFailureReason::Throttled, "throttled");

    const bool read = fetch.read;
    RemoteConfigDocument& doc = fetch.doc;
    if (path_.empty())
        engine::log::Info("No remote configuration file: the built-in values stay");
    else if (!read)
        engine::log::Error("Remote configuration not read: " + fetch.error);
    // A forced behaviour wins over the document's. Without one, an unread document fails and a
    // document that names no behaviour completes.
    std::optional<FetchBehaviour> behaviour = forced_;
    if (!behaviour) behaviour = read ? doc.fetch.value_or(FetchBehaviour::Completed) : FetchBehaviour::Failed;

    switch (*behaviour) {
        case FetchBehaviour::Completed:
            // Reached when completion is forced but there is no document to take values from.
            if (!read) return fail(FetchFailureReason::Error, "error");
            fetched_ = std::move(doc.values);
            haveFetched_ = true;
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.fetchTime = now;
            engine::Trace::Event("config", {{"op", "fetch"}, {"values", fetched_.size()}});
            return FetchOutcome::Completed;
        case FetchBehaviour::Failed:
            return fail(FetchFailureReason::Error, "error");
        case FetchBehaviour::Throttled:
            // Answered at 1000 with 3600 seconds, this refuses fetches until 4600. A forced
            // throttle without a document takes the default length from a fresh
            // RemoteConfigDocument.
            info_.throttledEndTime = now + (read ? doc.throttleSeconds : RemoteConfigDocument{}.throttleSeconds);
            return fail(FetchFailureReason::Throttled, "throttled");
        case FetchBehaviour::Pending:
            // The answer came back while the service still counts a fetch as under way.
            info_.lastFetchStatus = LastFetchStatus::Pending;
            TraceFailure("pending");
            // Completed says only that the request ended; fetched_ is unchanged, and the Pending
            // status in Info() is what tells the caller so.
            return FetchOutcome::Completed;
        case FetchBehaviour::Cancelled:
            // A cancelled request leaves the last status as it was.
            TraceFailure("cancelled");
            return FetchOutcome::Canceled;
    }
    return FetchOutcome::Faulted;
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> done) {
    // Compared before the copy, so a second activation of the same values reports no change.
    // Before the first successful fetch nothing is copied and the report is false.
    const bool changed = haveFetched_ && active_ != fetched_;
    if (haveFetched_) active_ = fetched_;
    engine::Trace::Event("config", {{"op", "activate"}, {"changed", changed}});
    if (done) Post([done = std::move(done), changed] { done(changed); });
}

RemoteValues LocalRemoteConfig::AllValues() const {
    RemoteValues all = defaults_;
    for (const auto& [key, value] : active_) all[key] = value;
    return all;
}

void LocalRemoteConfig::AfterUpdate(float) {
    // Callbacks posted while these run wait for the next frame.
    std::vector<std::function<void()>> due;
    due.swap(callbacks_);
    const double now = world_.clock().unscaledTime();
    for (size_t i = 0; i < fetches_.size();) {
        if (fetches_[i].due > now) {
            ++i;
            continue;
        }
        // Taken out of the list before it is answered. The next fetch slides into slot i, so i
        // does not advance on this path.
        PendingFetch fetch = std::move(fetches_[i]);
        fetches_.erase(fetches_.begin() + static_cast<std::ptrdiff_t>(i));
        const FetchOutcome outcome = Answer(fetch);
        // Joins the callbacks already posted and runs in this same frame, after every due fetch
        // has been answered.
        if (fetch.done) due.push_back([done = std::move(fetch.done), outcome] { done(outcome); });
    }
    for (auto& callback : due) callback();
}

}  // namespace services
