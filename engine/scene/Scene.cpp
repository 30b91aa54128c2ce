/*
 * Loads and swaps scenes, and answers queries about the objects that exist. A load that is asked
 * for becomes the loader's single pending entry, which Run advances once per AfterFrame phase:
 * three calls each load a share, and the fourth reports completion and replaces the scene. Load
 * skips the waiting and replaces at once. The searches walk the hierarchy from its roots.
 */
#include "engine/scene/Scene.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/TemplatePlan.h"
#include "engine/core/EngineLog.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Hierarchy.h"

namespace Engine {
namespace {

/// Loads what a scene refers to over a fixed number of frames, so that a load takes the same frames on every machine,
/// and then swaps the scenes.
class SceneLoader final : public Module {
public:
    const std::string& SceneName() const { return _sceneName; }

    std::shared_ptr<SceneLoad> Begin(Definition& scene) {
        // There is one slot, so a new request takes the place of one that is still pending.
        _pending = Pending{&scene, ModuleOf<ContentLibrary>().MentionedBy(scene)};
        return _pending->load;
    }

    void Replace(Definition& scene) {
        // The plan is fetched before anything is unloaded, so an error here leaves the old scene
        // standing.
        const TemplatePlan& plan = ModuleOf<ContentLibrary>().PlanOf(scene);
        Hierarchy::UnloadScene();
        // Set before the objects are made, so that code running during Instantiate already reads
        // the new name.
        _sceneName = scene.name;
        plan.Instantiate({});
    }

    void Run(Phase phase) override {
        if (phase != Phase::AfterFrame || !_pending) return;
        // Taken out first: a fault ends the load, and the new scene may begin another.
        Pending pending = std::move(*_pending);
        _pending.reset();
        if (pending.step < Steps) {
            try {
                LoadShare(pending);
            } catch (const ContentError& error) {
                // Without its scene the program would sit on a loading screen for ever.
                throw StartupError(error.what());
            }
            _pending = std::move(pending);
            return;
        }
        // Set before the event, so that its listeners find the load done.
        pending.load->isDone = true;
        EngineLog::Guard("Scene load", [&] { pending.load->Completed.Raise(); });
        Replace(*pending.scene);
    }

private:
    static constexpr std::size_t Steps = 3;

    struct Pending {
        Definition* scene;
        std::vector<Definition*> needs;
        std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
        std::size_t step = 0;
    };

    static void LoadShare(Pending& pending) {
        auto& library = ModuleOf<ContentLibrary>();
        // Each step takes every third entry. With seven needs, step 0 loads 0, 3 and 6, step 1
        // loads 1 and 4, and step 2 loads 2 and 5. Progress then reads 1/3, 2/3 and 1, one frame
        // before isDone.
        for (std::size_t i = pending.step; i < pending.needs.size(); i += Steps) library.NodeOf(*pending.needs[i]);
        if (++pending.step == Steps) library.PlanOf(*pending.scene);
        pending.load->progress = static_cast<float>(pending.step) / Steps;
    }

    std::string _sceneName;
    std::optional<Pending> _pending;
};

template <class Predicate>
SceneObject* FindActive(const std::vector<SceneObject*>& objects, Predicate matches) {
    for (SceneObject* object : objects) {
        // Skips the whole subtree, since nothing below an inactive object can be active.
        if (!object->IsActive()) continue;
        if (SceneObject* found = matches(*object) ? object : FindActive(object->Children(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

const std::string& Scene::Name() {
    return ModuleOf<SceneLoader>().SceneName();
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(std::string name) {
    return ModuleOf<SceneLoader>().Begin(ModuleOf<ContentLibrary>().Get(Definition::SceneKind, name));
}

void Scene::Load(const std::string& name) {
    ModuleOf<SceneLoader>().Replace(ModuleOf<ContentLibrary>().Get(Definition::SceneKind, name));
}

const std::vector<SceneObject*>& Scene::Roots() {
    return Hierarchy::Roots();
}

std::size_t Scene::ObjectCount() {
    return Hierarchy::ObjectCount();
}

SceneObject* Scene::FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [tag](const SceneObject& object) { return object.HasTag(tag); });
}

SceneObject* Scene::FindByName(std::string_view name) {
    return FindActive(Roots(), [name](const SceneObject& object) { return object.Name() == name; });
}

}  // namespace Engine
