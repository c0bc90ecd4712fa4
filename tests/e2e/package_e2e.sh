#!/usr/bin/env bash
# cpack builds the Debian package from the build; lintian, pedantic, finds no
# error and no warning in it but bogus-mail-host, in the Maintainer field and in
# the changelog (the maintainer's address is a placeholder until the project
# has one); both programs in it are stripped; the changelog is there, named and
# compressed as Debian wants for a native package, its newest entry the
# package's version.
#   GELMORA_BUILD  the build folder to package
source "$(dirname "$0")/lib.sh"
: "${GELMORA_BUILD:?GELMORA_BUILD must name the build folder}"
command -v lintian >/dev/null || e2e_fail "lintian is not installed (scripts/install-deps.sh installs it)"

cpack -G DEB --config "$GELMORA_BUILD/CPackConfig.cmake" -B "$E2E_WORK/cpack" >"$E2E_WORK/cpack.log" 2>&1 ||
  e2e_fail "cpack failed: $(cat "$E2E_WORK/cpack.log")"
deb=$(echo "$E2E_WORK"/cpack/gelmora_*.deb)
[ -f "$deb" ] || e2e_fail "cpack made no gelmora_*.deb: $(ls "$E2E_WORK/cpack")"

lintian --pedantic --fail-on none "$deb" >"$E2E_WORK/lintian.log" 2>&1 ||
  e2e_fail "lintian could not check the package: $(cat "$E2E_WORK/lintian.log")"
complaints=$(grep -E '^[EW]: ' "$E2E_WORK/lintian.log" | grep -Ev ' bogus-mail-host(-in-debian-changelog)? ' || true)
[ -z "$complaints" ] || e2e_fail "lintian --pedantic: $complaints"

contents="$E2E_WORK/contents"
dpkg-deb -x "$deb" "$contents"
for program in gelmora stepgrid; do
  sections=$(readelf -S --wide "$contents/usr/games/$program")
  for section in .symtab .debug_info .comment; do
    ! grep -qF " $section " <<<"$sections" || e2e_fail "/usr/games/$program keeps its $section section"
  done
done

changelog="$contents/usr/share/doc/gelmora/changelog.gz"
[ -f "$changelog" ] || e2e_fail "no changelog in /usr/share/doc/gelmora: $(ls "$contents/usr/share/doc/gelmora")"
version=$(dpkg-deb -f "$deb" Version)
zcat "$changelog" | head -n 1 | grep -qF "gelmora ($version) " ||
  e2e_fail "the changelog's newest entry is not version $version: $(zcat "$changelog" | head -n 1)"
echo "PASS"
