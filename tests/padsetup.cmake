# Stepgrid's capture logic, its live view and the map file it writes, with a
# scripted pad and scripted boxes; the capture wired to SDL as Stepgrid wires it,
# on a virtual joystick; and the escaping of the texts the FLTK dialog shows.
gelmora_test_folder(padsetup
  SOURCES
    padsetup/capture_kinds_test.cpp
    padsetup/capture_test.cpp
    padsetup/live_view_test.cpp
    padsetup/pad_button_map_writer_test.cpp
    padsetup/save_test.cpp
    padsetup/scripted_setup.cpp
    padsetup/sdl_pad_test.cpp
    padsetup/symbol_escape_test.cpp
  LIBRARIES gelmora_padsetup gelmora_sdl_joystick_session gelmora_setup_window)
