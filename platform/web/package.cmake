# Lays out the page to host beside the linked game (turf-tycoon.js, .wasm, .data) in PAGE:
# the page, the web app manifest, the icons from the game's own art, and the service worker with
# the list of every file and a fingerprint of them all. Run by cmake -P after each link.
foreach(file index.html manifest.webmanifest)
  configure_file(${WEB}/${file} ${PAGE}/${file} COPYONLY)
endforeach()
foreach(size 192 512)
  execute_process(COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --format=png
    --output=${PAGE}/icon-${size}.png ${ICON} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the ${size} px icon could not be drawn from ${ICON}")
  endif()
endforeach()
set(files index.html manifest.webmanifest icon-192.png icon-512.png turf-tycoon.js turf-tycoon.wasm turf-tycoon.data)
set(TT_PAGE_FILES "\"./\"")
set(hashes "")
foreach(file IN LISTS files)
  file(SHA256 ${PAGE}/${file} hash)
  string(APPEND hashes ${hash})
  string(APPEND TT_PAGE_FILES ", \"${file}\"")
endforeach()
string(SHA256 fingerprint "${hashes}")
string(SUBSTRING ${fingerprint} 0 16 TT_PAGE_FINGERPRINT)
configure_file(${WEB}/service-worker.js ${PAGE}/service-worker.js @ONLY)
