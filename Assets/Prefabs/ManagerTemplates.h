#pragma once
// Templates of the persistent managers that the entry object makes.
namespace ManagerTemplates {

void Register();

}  // namespace ManagerTemplates
