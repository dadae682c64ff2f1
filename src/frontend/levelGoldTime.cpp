// A conquest level's gold-badge time.
#include "frontend/levelGoldTime.h"

#include "battlefield/StoreKeys.h"
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"

namespace tf {

void levelGoldTime::reflect(Reflector<levelGoldTime>& r) { r.field("goldTime", &levelGoldTime::goldTime); }

void levelGoldTime::onCreate() { write(runtime().service<SettingsStore>(), keys::tmpLevelGoldTime, goldTime); }

} // namespace tf
