/*
 * Empty lists take the base build straight to its delayed completion.
 */
#include "framework/depositary/AddonsDepositary.hpp"

namespace ambrix {

AddonsDepositary::AddonsDepositary() : AmbrixGameFrameworkAbstractAtlasDepositary(NAME, {}, PageImages::flat({})) {}

}  // namespace ambrix
