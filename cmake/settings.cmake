# Settings of the build. Keys of the encrypted resources live here and only
# here: the text packer and the game both read them from this file.
set(MATCHSTICK_COMPANY "Quorvel" CACHE STRING "Company name (names the save file)")
set(MATCHSTICK_PRODUCT "Matchstick" CACHE STRING "Product name (names the save file)")

# AES-256-CBC key (32 ASCII letters/digits) and vector (16) of the text tables.
set(MATCHSTICK_TEXT_KEY "k7Qm2Vx9Lp4Rt8Wz1Nc6Hb3Jd5Fg0SaY" CACHE STRING "Text table AES key")
set(MATCHSTICK_TEXT_IV  "u3Ye8Ko1Pi6Ma2Zx" CACHE STRING "Text table AES vector")
# A different pair for the encrypted preference store.
set(MATCHSTICK_PREFS_KEY "Tg5Bn8Mk2Xc7Vq1Lz4Hw9Ds3Fa6Jr0Pe" CACHE STRING "Preference store AES key")
set(MATCHSTICK_PREFS_IV  "Wy4Ub9Ri2Oe7Qn5K" CACHE STRING "Preference store AES vector")

# Where the browser build is played: the shelf's share puts this address and "#p=CODE" in the
# clipboard. The browser build itself uses the address of the page it runs in.
set(MATCHSTICK_BROWSER_ADDRESS "https://matchstick.quorvel.com/" CACHE STRING
  "Address of the browser game, for the links to shared puzzles")
