#pragma once
// Visits an object's serialized fields, reading them from JSON data or writing them to it.
// Components, configuration sections and plain records describe their fields once:
//   void Reflect(engine::Reflector& r) { r("TargetScale", TargetScale); r("Faces", Faces); }
// Reading keeps a field's default when the data does not mention it, rejects values of the wrong
// kind, and (when strict) rejects keys that no field claimed, so typos in data are caught.
#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <utility>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;

class Reflector;

// Satisfied by a type with a Reflect method that accepts a Reflector; such types are stored as
// JSON objects.
template <class T>
concept Reflectable = requires(T& t, Reflector& r) { t.Reflect(r); };

// A field that names another asset (a template, a mesh, a sprite); stored as its name.
struct AssetRef {
    std::string name;
    bool IsSet() const { return !name.empty(); }
    bool operator==(const AssetRef&) const = default;
};

// One asset name met while reading, with the kind of reference (its type) and where it stands, so
// a loader can check names against what is loaded before anything is built from them.
struct AssetRefUse {
    const std::type_info* kind;
    std::string name;
    std::string path;
};

// An enum qualifies only if ENGINE_ENUM_NAMES was used for it; other enums end at the
// static_assert in Read and Write.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires { EnumNames<T>::kText; };

class Reflector {
public:
    // Reading from i_Node, or writing into it. i_File and i_Path name the place in messages.
    Reflector(Json& i_Node, bool i_Reading, std::string i_File, std::string i_Path, bool i_Strict = true);

    bool IsReading() const { return m_Reading; }
    const std::string& File() const { return m_File; }
    const std::string& Path() const { return m_Path; }
    Json& Node() { return m_Node; }

    template <class T>
    Reflector& operator()(const char* i_Name, T& io_Value) {
        if (m_Reading) {
            if (!m_Node.is_object()) Fail(m_Path, "expected an object");
            auto it = m_Node.find(i_Name);
            // Claimed even when the key is absent, because the set records which names are known,
            // not which were found.
            m_Claimed.insert(i_Name);
            if (it != m_Node.end()) Read(*it, io_Value, Join(m_Path, i_Name));
        } else {
            // Indexing creates the key if needed, so Write fills a slot already inside the node.
            Write(m_Node[i_Name], io_Value);
        }
        return *this;
    }

    // Marks keys that are consumed elsewhere (such as "type") as known.
    void Claim(const char* i_Name) { m_Claimed.insert(i_Name); }
    // Fails on keys no field claimed (reading, strict only).
    void CheckUnclaimed() const;
    // Reading: fails unless a field read above lies within [i_Low, i_High] (counts and physical
    // quantities, so a pool of a billion objects or a weapon that heals is refused at load).
    template <class T>
    Reflector& Bound(const char* i_Name, const T& i_Value, T i_Low, T i_High) {
        if (m_Reading && !(i_Value >= i_Low && i_Value <= i_High))
            Fail(Join(m_Path, i_Name), "must be from " + Json(i_Low).dump() + " to " + Json(i_High).dump());
        return *this;
    }
    // Records every asset name read from here on (nested objects included) into o_Uses.
    void CollectRefs(std::vector<AssetRefUse>* o_Uses) { m_RefUses = o_Uses; }

    // Does not return, so the code after a failed check can rely on the condition it tested.
    [[noreturn]] void Fail(const std::string& i_Path, const std::string& i_Message) const {
        throw AssetError(m_File, i_Path.empty() ? "(top)" : i_Path, i_Message);
    }

    // Join("Body", "Mass") gives "Body.Mass"; with an empty parent it gives just "Mass".
    static std::string Join(const std::string& a, const std::string& b) { return a.empty() ? b : a + "." + b; }
    static std::string Index(const std::string& a, size_t i) { return a + "[" + std::to_string(i) + "]"; }

    // --- reading ---
    template <class T>
    void Read(const Json& j, T& v, const std::string& path) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) Fail(path, "expected true or false");
            v = j.get<bool>();
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!j.is_number()) Fail(path, "expected a number");
            if constexpr (std::is_integral_v<T>) {
                if (!j.is_number_integer()) Fail(path, "expected a whole number");
                // A conversion would wrap a value the field cannot hold into another one.
                const bool fits = j.is_number_unsigned()
                                      ? j.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<T>::max())
                                      : std::in_range<T>(j.get<long long>());
                if (!fits) Fail(path, "number out of range");
            } else {
                if (!std::isfinite(static_cast<T>(j.get<double>()))) Fail(path, "number out of range");
            }
            v = j.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) Fail(path, "expected a string");
            v = j.get<std::string>();
        } else if constexpr (std::is_base_of_v<AssetRef, T>) {
            if (!j.is_string() && !j.is_null()) Fail(path, "expected an asset name");
            v.name = j.is_null() ? std::string() : j.get<std::string>();
            if (m_RefUses && !v.name.empty()) m_RefUses->push_back({&typeid(T), v.name, path});
        } else if constexpr (NamedEnum<T>) {
            if (j.is_string()) {
                auto parsed = EnumParse<T>(j.get<std::string>());
                if (!parsed) Fail(path, "unknown " + std::string(EnumTypeName<T>()) + " name \"" + j.get<std::string>() + "\"");
                v = *parsed;
            } else if (j.is_number_integer()) {
                v = static_cast<T>(j.get<int>());
            } else {
                Fail(path, std::string("expected a ") + EnumTypeName<T>() + " name");
            }
        } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
            constexpr int n = T::length();
            if (!j.is_array() || j.size() != n) Fail(path, "expected an array of " + std::to_string(n) + " numbers");
            for (int i = 0; i < n; ++i) Read(j[i], v[i], Index(path, i));
        } else if constexpr (std::is_same_v<T, Quat>) {
            // Three numbers are Euler angles in degrees; four are x, y, z, w.
            if (j.is_array() && j.size() == 3) {
                Vec3 e;
                Read(j, e, path);
                v = math::Euler(e);
            } else if (j.is_array() && j.size() == 4) {
                Vec4 q;
                Read(j, q, path);
                v = glm::normalize(Quat(q.w, q.x, q.y, q.z));
            } else {
                Fail(path, "expected Euler angles [x, y, z] or a quaternion [x, y, z, w]");
            }
        } else if constexpr (std::is_same_v<T, Color>) {
            ReadColor(j, v, path);
        } else if constexpr (requires { typename T::value_type; v.push_back(std::declval<typename T::value_type>()); }) {
            if (!j.is_array()) Fail(path, "expected an array");
            v.clear();
            for (size_t i = 0; i < j.size(); ++i) {
                typename T::value_type e{};
                Read(j[i], e, Index(path, i));
                v.push_back(std::move(e));
            }
        } else if constexpr (requires { std::tuple_size<T>::value; v[0]; }) {
            if (!j.is_array() || j.size() != std::tuple_size<T>::value)
                Fail(path, "expected an array of " + std::to_string(std::tuple_size<T>::value) + " values");
            for (size_t i = 0; i < v.size(); ++i) Read(j[i], v[i], Index(path, i));
        } else if constexpr (Reflectable<T>) {
            if (!j.is_object()) Fail(path, "expected an object");
            Json copy = j;
            Reflector sub(copy, true, m_File, path, m_Strict);
            sub.m_RefUses = m_RefUses;
            v.Reflect(sub);
            sub.CheckUnclaimed();
        } else {
            static_assert(sizeof(T) == 0, "field type has no JSON form");
        }
    }

    // --- writing ---
    template <class T>
    void Write(Json& j, const T& v) {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            j = v;
        } else if constexpr (std::is_base_of_v<AssetRef, T>) {
            j = v.name;
        } else if constexpr (NamedEnum<T>) {
            auto n = EnumName(v);
            // A value without a name is written as its number, which Read also accepts.
            if (n.empty()) j = static_cast<int>(v);
            else j = std::string(n);
        } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
            j = Json::array();
            for (int i = 0; i < T::length(); ++i) j.push_back(v[i]);
        } else if constexpr (std::is_same_v<T, Quat>) {
            // The same x, y, z, w order that Read expects for four numbers, which avoids a round
            // trip through Euler angles.
            j = Json::array({v.x, v.y, v.z, v.w});
        } else if constexpr (std::is_same_v<T, Color>) {
            j = Json::array({v.r, v.g, v.b, v.a});
        } else if constexpr (requires { typename T::value_type; v.begin(); v.end(); } && !Reflectable<T>) {
            // Serves both growable and fixed-size arrays. A container with its own Reflect is left
            // to the next branch and written as an object.
            j = Json::array();
            for (const auto& e : v) {
                Json item;
                Write(item, e);
                j.push_back(std::move(item));
            }
        } else if constexpr (Reflectable<T>) {
            j = Json::object();
            Reflector sub(j, false, m_File, m_Path, m_Strict);
            // Reflect is not const because reading uses it too. In writing mode operator() hands
            // the fields on by const reference, so it does not change them.
            const_cast<T&>(v).Reflect(sub);
        } else {
            static_assert(sizeof(T) == 0, "field type has no JSON form");
        }
    }

private:
    void ReadColor(const Json& j, Color& v, const std::string& path);

    Json& m_Node;
    bool m_Reading;
    bool m_Strict;
    std::string m_File;
    std::string m_Path;
    std::set<std::string, std::less<>> m_Claimed;
    std::vector<AssetRefUse>* m_RefUses = nullptr;
};

// Reads an object from JSON data (fields the data leaves out keep their defaults).
template <class T>
void ReadFromJson(const Json& i_Data, T& o_Value, const std::string& i_File, const std::string& i_Path = "") {
    // This outer Reflector only starts the conversion. For a record, Read opens a nested one that
    // claims the fields and checks for leftovers, so reading here is strict.
    Json copy = i_Data;
    Reflector r(copy, true, i_File, i_Path);
    r.Read(copy, o_Value, i_Path);
}

// Accepts whatever Write supports, so the result may be an array or a plain value as well as an
// object.
template <class T>
Json WriteToJson(const T& i_Value) {
    Json j;
    Reflector r(j, false, "", "");
    r.Write(j, i_Value);
    return j;
}

}  // namespace engine
