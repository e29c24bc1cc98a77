#pragma once
// Start-up check of the pools: asking a pool that the scene does not define for an object
// silently gives nothing, so a missing pool would show only as an effect, a weapon or a stuck
// blade that never appears. Here it is an engine::AssetError naming the file and the pool.
#include <string>

class PoolContentValidator {
public:
    // Reads the PoolManager of the scene template i_Scene (templates under i_Folder) and checks:
    //   - every defined pool has its template (or, with UseList, a non-empty list) and every
    //     template it names exists;
    //   - every pool the game's code takes objects from is defined: all pool types except the
    //     interface pools that this scene does not pool (see PoolContentValidator.cpp);
    //   - every pool a template's component names in a pool field is defined.
    // A scene without a PoolManager is not checked.
    static void Validate(const std::string& i_Scene = "GameScene", const std::string& i_Folder = "templates");
};
