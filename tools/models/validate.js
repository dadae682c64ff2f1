// Validates every model under assets/models (or the folder given) and fails on any error.
"use strict";
const fs = require("fs");
const path = require("path");
const validator = require("gltf-validator");

const folder = process.argv[2] || path.join(__dirname, "..", "..", "assets", "models");

async function main() {
  const files = fs.readdirSync(folder).filter((n) => /\.(glb|gltf)$/.test(n)).sort();
  if (files.length === 0) {
    console.error(`models: nothing to validate in ${folder}`);
    return 1;
  }
  let failed = 0;
  for (const name of files) {
    const full = path.join(folder, name);
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(full)), {
      uri: name,
      maxIssues: 100,
      externalResourceFunction: (uri) => Promise.resolve(
        new Uint8Array(fs.readFileSync(path.resolve(folder, decodeURIComponent(uri))))),
    });
    const { numErrors, numWarnings, numInfos, numHints, messages } = report.issues;
    console.log(`${name}: ${numErrors} errors, ${numWarnings} warnings, ${numInfos} infos, ${numHints} hints`);
    for (const m of messages.filter((m) => m.severity <= 1)) {
      console.log(`  ${m.severity === 0 ? "error" : "warning"} ${m.code} at ${m.pointer || "-"}: ${m.message}`);
    }
    if (numErrors > 0) failed += 1;
  }
  return failed === 0 ? 0 : 1;
}

main().then((code) => process.exit(code), (err) => {
  console.error(`models: ${err}`);
  process.exit(1);
});
