# Stepgrid's capture logic and the map file it writes, with a scripted pad and
# scripted boxes; and the capture driven through SDL's virtual joystick.
gelmora_test_folder(padsetup gelmora_padsetup gelmora_sdl_pad)
