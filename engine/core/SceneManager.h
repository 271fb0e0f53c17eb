#pragma once
// Scenes registered by name; their build index is the order of registration.
// A load takes effect at the end of the frame: every object not marked to persist
// is destroyed and the scene's builder creates the new objects.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Progress of an asynchronous scene load; it completes on a later frame.
struct AsyncOperation {
    float progress = 0;  // 0 when asked, 0.9 while loading, 1 when done
    bool isDone = false;
    std::function<void()> completed;  // called once the new scene is built
};

class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    void Register(std::string name, Builder builder);
    int sceneCountInBuildSettings() const { return static_cast<int>(scenes_.size()); }
    int BuildIndexOf(std::string_view name) const;  // -1 when unknown

    // False (and an error line) when the scene is unknown.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneBuildIndex() const { return activeIndex_; }
    bool loadPending() const { return pending_ >= 0; }

    // Called by the world at the end of each frame.
    void EndFrame(World& world);

private:
    struct Scene {
        std::string name;
        Builder builder;
    };
    bool Request(int index, std::shared_ptr<AsyncOperation> op);
    void Build(World& world, int index);

    std::vector<Scene> scenes_;
    std::string activeName_;
    int activeIndex_ = -1;
    int pending_ = -1;
    bool pendingAsync_ = false;
    bool asyncStarted_ = false;
    std::vector<std::shared_ptr<AsyncOperation>> waiting_;
};

}  // namespace engine
