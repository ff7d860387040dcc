#pragma once
// Framework start and end around the application's life.
namespace pivora::ui {

// Needs the application object; false when the framework cannot start.
bool FrameworkInit();
void FrameworkExit();

}  // namespace pivora::ui
