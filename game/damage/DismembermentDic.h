#pragma once
// Body part to the visible piece of that part: the name of a descendant of the fighter in data,
// the object itself once the fighter is built.
#include <string>

#include "damage/eBodyPart.h"
#include "framework/SerializedDictionary.h"

class DismembermentDic : public SerializedDictionary<eBodyPart, std::string> {
public:
    using SerializedDictionary::SerializedDictionary;
};
