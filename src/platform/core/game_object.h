/*
 * Declares the node of a scene tree. An object points to its parent and children without owning
 * them, owns its components, and embeds a Transform that finds its parent transform through the
 * object's own parent. Component lookups go through the list on one object, up the parent chain or
 * down the children. The template bodies come from the header included at the end, once the class
 * is complete.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace gs {

class Behaviour;
class World;

// A scene object: name, tag, physics layer, activity, placement, components
// and children. Objects are owned by the world; use World::destroy to remove one.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    // Keeping the world placement is the default, as when an editor re-parents.
    void setParent(GameObject* parent, bool keepWorldPlacement = true);
    // Counts entries as they stand: children marked destroyed are not filtered out here, as they
    // are in getComponentInChildren.
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    const std::vector<GameObject*>& children() const { return children_; }
    // Finds a descendant by a slash-separated path of names ("Panel/Title").
    GameObject* find(std::string_view path) const;
    std::string path() const;
    bool isDescendantOf(const GameObject& ancestor) const;

    template <class T, class... Args> T* addComponent(Args&&... args);
    Behaviour* addComponent(std::unique_ptr<Behaviour> component);  // one made by makeComponent
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInParent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

    bool keptAcrossScenes() const { return keptAcrossScenes_; }

private:
    friend class World;
    void refreshActivity(bool parentActive);
    void removeChild(GameObject* child);
    void removeComponent(Behaviour* component);

    // A reference cannot be reseated, so an object stays in one world for its whole life.
    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true; until it is set, getComponentInChildren finds
    // nothing unless inactive objects are included.
    bool activeInHierarchy_ = false;
    bool keptAcrossScenes_ = false;
    bool tornDown_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    // Pointers handed out by the lookups are borrowed from here and dangle once the entry is
    // freed; keep a Ref to hold a component longer.
    std::vector<std::unique_ptr<Behaviour>> components_;
    // Declared last, so it is built after the members above and destroyed before them.
    Transform transform_{*this};
};

}  // namespace gs

#include "platform/core/game_object_inl.h"
