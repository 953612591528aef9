# What ./play and ./test share: installing the packages and building. They source it, with $root set. All that it
# prints goes to standard error, which leaves standard output to the game.

# install_packages play|test|tidy: each needs the list's sections up to its own.
install_packages() {
  local last='$' package missing=() sudo=()
  [[ $1 == play ]] && last='/^\[test\]/'
  [[ $1 == test ]] && last='/^\[tidy\]/'
  if ! command -v dpkg-query > /dev/null; then
    echo "This is no Debian system: the packages of tools/packages.txt are taken to be installed." >&2
    return
  fi
  for package in $(sed -n "1,${last}{/^[a-z0-9]/p}" "$root/tools/packages.txt"); do
    [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2> /dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing the missing Debian packages: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  # One unreachable source fails the update, although the others may have all that is needed.
  "${sudo[@]}" apt-get update -qq >&2 || true
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "${missing[@]}" >&2 < /dev/null
}

# One job a core, but no more than there are gigabytes free: a sanitized compilation can take that much.
job_count() {
  local jobs bytes limit
  jobs=$(nproc)
  bytes=$(($(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) * 1024))
  limit=$(cat /sys/fs/cgroup/memory.max /sys/fs/cgroup/memory/memory.limit_in_bytes 2> /dev/null || true)
  [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)) && bytes=$limit
  ((bytes >> 30 < jobs)) && jobs=$((bytes >> 30))
  echo "${FM_JOBS:-$((jobs > 0 ? jobs : 1))}"
}

# build release|debug [TARGET...]
build() {
  local folder=$root/build/$1
  if [[ ! -f $folder/build.ninja ]] || ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$folder/CMakeCache.txt"; then
    (cd "$root" && cmake --preset "$1" --fresh --log-level=WARNING) >&2
  fi
  ninja -C "$folder" -j "$(job_count)" "${@:2}" >&2
}

# cross_check: compiles the desktop's graphics code for arm64, which has no SSE2, with the warnings of
# cmake/Options.cmake, so that the drawers written for no wide registers keep building. SDL's headers are the same for
# every processor but its configuration, and the host's serves for compiling.
cross_check() {
  local folder status=0
  folder=$(mktemp -d)
  mkdir "$folder/SDL2"
  ln -s "$root/src/desktop" "$root/src/engine" "$folder"
  echo "#include \"/usr/include/$(gcc -dumpmachine)/SDL2/_real_SDL_config.h\"" > "$folder/SDL2/_real_SDL_config.h"
  echo "Compiling the graphics code for arm64" >&2
  find "$root/src/desktop/graphics" -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "$(job_count)" aarch64-linux-gnu-g++ -std=c++20 -O2 -DNDEBUG -DFM_DEBUG=0 -ffp-contract=off \
      -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized \
      -I"$folder" -isystem /usr/include/SDL2 -D_REENTRANT -DSDL_DISABLE_IMMINTRIN_H -c -o /dev/null || status=$?
  rm -r "$folder"
  return "$status"
}
