/*
 * Turns JSON values into C++ field values and back, with the conversion picked at compile time
 * from the field's type; a type without a specialisation does not compile. A failed check leaves
 * through ctx.fail(), which throws, so the lines after it can rely on the check. Lists pass their
 * elements on to the codec of the element type and extend ctx.field on the way. References load in
 * two phases: load() leaves null and queues a resolver holding the address of the field, so the
 * field must not move or die before the resolvers have run.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/data/contexts.h"

namespace gs {

// How one field type is read from data, copied with its object and shown by
// --inspect. Specialise Codec<T> for a new field type beside that type.
template <class T, class = void>
struct Codec;

// Whether a whole number of the data fits T without wrapping.
template <class T>
bool wholeNumberFits(const Json& j) {
    using Limits = std::numeric_limits<T>;
    // Compared as 64-bit unsigned, since a number above the signed 64-bit maximum would wrap to a
    // negative one below. For an 8-bit unsigned T, 300 exceeds 255 and is refused.
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
    const std::int64_t v = j.get<std::int64_t>();
    if (v >= 0) return static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max());
    // Only negative numbers get here: an unsigned T refuses them all, a signed 8-bit T takes -128
    // and refuses -129.
    return std::is_signed_v<T> && v >= static_cast<std::int64_t>(Limits::min());
}

// A number of the data as a T: whole numbers only where T is whole, and
// never beyond what T holds (a float never becomes infinite).
template <class T>
T numberOf(const Json& j, LoadContext& ctx) {
    if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) ctx.fail("expected a whole number");
        if (!wholeNumberFits<T>(j))
            ctx.fail("expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                     std::to_string(std::numeric_limits<T>::max()));
        return j.get<T>();
    } else {
        if (!j.is_number()) ctx.fail("expected a number");
        const double v = j.get<double>();
        // Tested as a double before narrowing, so 1e39 is refused for a float. The negated form
        // refuses NaN as well, because comparisons with NaN are false.
        if (!(std::abs(v) <= static_cast<double>(std::numeric_limits<T>::max())))
            ctx.fail("expected a number from -" + std::to_string(std::numeric_limits<T>::max()) + " to " +
                     std::to_string(std::numeric_limits<T>::max()));
        return static_cast<T>(v);
    }
}

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static void load(const Json& j, T& value, LoadContext& ctx) {
        // bool counts as an integral type, so without its own branch it would go to numberOf,
        // which refuses true and false as they are not JSON numbers.
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) ctx.fail("expected true or false");
            value = j.get<bool>();
        } else {
            value = numberOf<T>(j, ctx);
        }
    }
    static OrderedJson dump(const T& value, DumpContext&) { return value; }
    static void copy(T& dst, const T& src, CopyContext&) { dst = src; }
};

template <>
struct Codec<std::string> {
    static void load(const Json& j, std::string& value, LoadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a text");
        value = j.get<std::string>();
    }
    static OrderedJson dump(const std::string& value, DumpContext&) { return value; }
    static void copy(std::string& dst, const std::string& src, CopyContext&) { dst = src; }
};

template <glm::length_t N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    // Components past the end of the list keep the value they had: [1, 2] loaded into a vec3 sets
    // x and y and leaves z alone.
    static void load(const Json& j, V& value, LoadContext& ctx) {
        if (!j.is_array() || j.size() < 2 || j.size() > N) ctx.fail("expected a list of " + std::to_string(N) + " numbers");
        for (glm::length_t i = 0; i < static_cast<glm::length_t>(j.size()); ++i) value[i] = numberOf<float>(j[static_cast<size_t>(i)], ctx);
    }
    static OrderedJson dump(const V& value, DumpContext&) {
        OrderedJson out = OrderedJson::array();
        for (glm::length_t i = 0; i < N; ++i) out.push_back(value[i]);
        return out;
    }
    static void copy(V& dst, const V& src, CopyContext&) { dst = src; }
};

// Rotations are written as euler angles in degrees.
template <>
struct Codec<glm::quat> {
    static void load(const Json& j, glm::quat& value, LoadContext& ctx) {
        // Starts from zero angles rather than the current rotation, so a list of two numbers gives
        // a third angle of 0.
        glm::vec3 degrees{0.0f};
        Codec<glm::vec3>::load(j, degrees, ctx);
        value = eulerToQuat(degrees);
    }
    static OrderedJson dump(const glm::quat& value, DumpContext& ctx) { return Codec<glm::vec3>::dump(quatToEuler(value), ctx); }
    static void copy(glm::quat& dst, const glm::quat& src, CopyContext&) { dst = src; }
};

template <class T>
struct Codec<std::vector<T>> {
    static void load(const Json& j, std::vector<T>& value, LoadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected a list");
        // Elements stay where they are once loaded: references resolve into them later.
        value.clear();
        value.resize(j.size());
        // The third element of "points" reports its errors as "points[2]". The base name is saved
        // because each pass overwrites ctx.field; when an element throws, the restore below is
        // skipped and the caller has to cut the name back.
        const std::string field = ctx.field;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            Codec<T>::load(j[i], value[i], ctx);
        }
        ctx.field = field;
    }
    static OrderedJson dump(const std::vector<T>& value, DumpContext& ctx) {
        OrderedJson out = OrderedJson::array();
        for (const T& v : value) out.push_back(Codec<T>::dump(v, ctx));
        return out;
    }
    static void copy(std::vector<T>& dst, const std::vector<T>& src, CopyContext& ctx) {
        dst.clear();
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) Codec<T>::copy(dst[i], src[i], ctx);
    }
};

// Finds a component of `target` by type name, or the first one of type T.
Behaviour* findComponentByTypeName(GameObject& target, const std::string& typeName);

template <class T>
struct Codec<Ref<T>> {
    static void load(const Json& j, Ref<T>& value, LoadContext& ctx) {
        // The old target is dropped at once: the field reads null until the resolver runs, and
        // stays null if that fails.
        value = nullptr;
        if (j.is_null()) return;
        if (!j.is_string() || !j.get_ref<const std::string&>().starts_with('#')) ctx.fail("expected a reference \"#id\" or null");
        Ref<T>* slot = &value;
        // The resolver outlives this call, so it captures the slot by pointer and reports through
        // the place it is handed, not through ctx.
        ctx.deferReference(j.get_ref<const std::string&>(), [slot](GameObject* target, const std::string& rest, LoadContext& place) {
            if constexpr (std::is_same_v<T, GameObject>) {
                if (!rest.empty()) place.fail("no child '" + rest + "'");
                *slot = Ref<T>(target);
            } else {
                Behaviour* found = rest.empty() ? target->getComponent<T>() : findComponentByTypeName(*target, rest);
                // A missing component and one of another type both end as null here, so one test
                // covers them.
                T* typed = dynamic_cast<T*>(found);
                if (!typed) place.fail("object '" + target->path() + "' has no " + (rest.empty() ? std::string("component of the expected type") : "component '" + rest + "' of the expected type"));
                *slot = Ref<T>(typed);
            }
        });
    }
    static OrderedJson dump(const Ref<T>& value, DumpContext&) {
        T* target = value.get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return target->path();
        else
            return target->gameObject().path();
    }
    static void copy(Ref<T>& dst, const Ref<T>& src, CopyContext& ctx) {
        T* target = src.get();
        // A target inside the copied tree becomes its copy; one outside stays shared with the
        // original. The copies must be in ctx before this runs, or an inner reference keeps
        // pointing at the original.
        dst = target ? Ref<T>(static_cast<T*>(ctx.remap(target))) : Ref<T>();
    }
};

// Enumerations are written by name: give the enum a function
// `enumNames(E)` (found by argument lookup) returning its {value, name} pairs.
template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void load(const Json& j, E& value, LoadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a name");
        // E{} is there to select the overload by its type. Names must match exactly, including
        // case.
        for (const auto& [v, name] : enumNames(E{}))
            if (j.get<std::string>() == name) {
                value = v;
                return;
            }
        ctx.fail("unknown value '" + j.get<std::string>() + "'");
    }
    static OrderedJson dump(const E& value, DumpContext&) {
        for (const auto& [v, name] : enumNames(E{}))
            if (v == value) return name;
        // A value without a name is shown as its number, which load() would refuse.
        return static_cast<int>(value);
    }
    static void copy(E& dst, const E& src, CopyContext&) { dst = src; }
};

}  // namespace gs
