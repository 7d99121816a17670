#pragma once

// The application's density-class provider: maps the device's screen density
// to the class (160, 240 or 320) that sizes one application unit.
class SpecialCaseMapping
{
public:
    static int densityClass(double dpi);
    // The class of the screen the app runs on (see platform/DeviceInfo).
    static int current();
};
