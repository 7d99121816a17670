#include "SpecialCaseMapping.h"
#include "calc/Scale.h"
#include "platform/DeviceInfo.h"

int SpecialCaseMapping::densityClass(double dpi) { return calc::densityClass(dpi); }
int SpecialCaseMapping::current() { return densityClass(platform::DeviceInfo::dpi()); }
