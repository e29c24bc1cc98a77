#pragma once
// The content folder: configuration assets and templates as JSON files under one root.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Reflector.h"

namespace engine {

class AssetDatabase {
public:
    // Deepest nesting of arrays and objects a content file may have.
    static constexpr int kMaxJsonDepth = 64;

    static void SetRoot(std::filesystem::path i_Root);
    static const std::filesystem::path& Root();
    // The folder used when none is given: the source tree's assets/ when it exists, else the
    // installed copy.
    static std::filesystem::path DefaultRoot();

    // Parses a file under the root; a missing or malformed file is an AssetError naming the
    // file and the line and column of the fault (or "(file)" for a number beyond double range or
    // nesting deeper than kMaxJsonDepth).
    static Json ReadJson(const std::string& i_RelativePath);
    static bool Exists(const std::string& i_RelativePath);
    // The JSON files anywhere below a folder of the root, as root-relative paths in sorted order
    // (so loading is the same on every machine); none when the folder does not exist.
    static std::vector<std::string> JsonFiles(const std::string& i_Folder);

    // Builds an object from its defaults, overwritten by the fields of a JSON file.
    template <class T>
    static void LoadInto(const std::string& i_RelativePath, T& o_Value) {
        Json j = ReadJson(i_RelativePath);
        ReadFromJson(j, o_Value, i_RelativePath);
    }
};

}  // namespace engine
