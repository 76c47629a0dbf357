// Quillomar: opens the screen, creates the form and runs the frame loop until it closes.
#include <iostream>
#include <string>

#include "core/error.h"
#include "core/form.h"
#include "platform/sdl/sdl_platform.h"

int main() {
  std::string error;
  auto platform = qlm::SdlPlatform::Create(error);
  if (!platform) {
    std::cerr << "quillomar: no display: " << error << "\n";
    return 1;
  }
  qlm::TForm1 form(*platform);
  try {
    form.FormCreate();
  } catch (const qlm::GameError& failure) {
    std::cerr << "quillomar: " << failure.what() << "\n";
    return 1;
  }
  if (!platform->OpenWindow(error)) {
    std::cerr << "quillomar: cannot open the window: " << error << "\n";
    return 1;
  }
  form.Show();
  platform->Run(form);
  return 0;
}
