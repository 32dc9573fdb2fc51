# cmake -DSRC=<file> -DDST=<file> -P CopyIfMissing.cmake
# Copies SRC to DST only when DST does not exist: the game writes DST itself
# (config.ini keeps the player's options), so the build must never overwrite it.
if(NOT EXISTS "${DST}")
  get_filename_component(dir "${DST}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()
