# Stepgrid's capture logic and the map file it writes, with a scripted pad and
# scripted boxes; and the capture wired to SDL as Stepgrid wires it, on a virtual joystick.
gelmora_test_folder(padsetup gelmora_padsetup gelmora_sdl_joystick_session)
