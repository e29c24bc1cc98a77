/*
 * Formats device resolution records as text, finds a record by pixel size and exposes the fields
 * to the reflector.
 */
#include "ui/ResolutionsData.h"

#include <sstream>

#include "engine/assets/Reflector.h"

std::string ResolutionData::NameLabel() const {
    // Culture-independent: the label is identical whatever the machine's locale.
    std::ostringstream out;
    // A machine locale could otherwise group digits or use a decimal comma, turning 458.5 into
    // 458,5 and confusing it with the separators.
    out.imbue(std::locale::classic());
    out << Width << ", " << Height << ", " << DPI;
    return out.str();
}

std::string ResolutionData::ToString() const { return Name + " " + NameLabel(); }

void ResolutionData::Reflect(engine::Reflector& r) {
    r("Name", Name);
    r("Width", Width);
    r("Height", Height);
    r("DPI", DPI);
}

const ResolutionData* ResolutionsData::GetResolutionData(int i_Width, int i_Height) const {
    // A 1125 x 2436 entry also answers a query for 2436 x 1125. The returned pointer refers into
    // the vector, so changing the vector can invalidate it.
    for (const ResolutionData& d : m_ResolutionDatas)
        if ((d.Width == i_Width && d.Height == i_Height) || (d.Width == i_Height && d.Height == i_Width)) return &d;
    return nullptr;
}

void ResolutionsData::Reflect(engine::Reflector& r) {
    r("m_ResolutionDatas", m_ResolutionDatas);
    r("IsDebugEnabled", IsDebugEnabled);
}
