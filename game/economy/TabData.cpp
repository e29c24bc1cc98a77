/*
 * Reflects the table of tabs under a single key, Tabs.
 */
#include "economy/TabData.h"

void TabData::Reflect(engine::Reflector& r) { r("Tabs", Tabs); }
