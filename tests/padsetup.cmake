# Stepgrid's capture logic and the map file it writes, with a scripted pad and scripted boxes.
gelmora_test_folder(padsetup gelmora_padsetup)
