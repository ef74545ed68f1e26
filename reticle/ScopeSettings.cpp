#include "ScopeSettings.h"

ScopeSettingsRecord ScopeSettings;
