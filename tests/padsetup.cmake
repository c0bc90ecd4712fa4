# Stepgrid's capture logic and the map file it writes, with a scripted pad and
# scripted boxes; and the capture wired to SDL as Stepgrid wires it, on a virtual joystick.
gelmora_test_folder(padsetup
  SOURCES
    padsetup/capture_test.cpp
    padsetup/pad_button_map_writer_test.cpp
    padsetup/refusal_test.cpp
    padsetup/save_test.cpp
    padsetup/scripted_setup.cpp
    padsetup/sdl_pad_test.cpp
  LIBRARIES gelmora_padsetup gelmora_sdl_joystick_session)
