#pragma once
#include <QString>
#include <vector>

namespace calc {

// One material of the density picker: the label the spinner shows and its
// density in pounds per cubic foot.
struct Material {
    QString label;
    int val;
};

// The picker's materials, in the order the spinner shows them.
const std::vector<Material> &materialList();

} // namespace calc
