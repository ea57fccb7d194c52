/*
 * Reports each missing need of one component once and makes writes that are skipped when their
 * target is missing.
 */
#include "match/required_refs.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/data/component_table.h"

void RequiredRefs::reportMissing(const std::string& what) {
    // The text itself is the key, so needs reported under the same name share one log line: a
    // second missing entry of a list passed under the list's name stays silent.
    if (!reported_.insert(what).second) return;
    owner_.log().error("MATCH: {} on '{}' needs {}, which is missing", gs::componentTypeName(owner_),
                   owner_.gameObject().path(), what);
}

void RequiredRefs::setText(const gs::Ref<gs::Text>& label, const char* field, const std::string& text) {
    if (gs::Text* t = (*this)(label, field)) t->text = text;
}

void RequiredRefs::setSprite(const gs::Ref<gs::Image>& image, const char* field, const gs::Sprite& sprite) {
    if (gs::Image* i = (*this)(image, field)) i->sprite = sprite;
}

void RequiredRefs::setShown(const gs::Ref<gs::GameObject>& object, const char* field, bool shown) {
    if (gs::GameObject* o = (*this)(object, field)) o->setActive(shown);
}
