// The production formula of a late zone of region 5 in break_infinity.js, on the inputs that
// bench_economy's BM_ProductionLateZoneRegion5 reports in its label, timed like it (median of 9
// runs), printed beside the game's and the GMP floor's figures.
//   node production.js <bench_economy --benchmark_format=json output>
"use strict";
const fs = require("fs");
const Decimal = require("break_infinity.js");

const report = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
const median = (name) => {
  const row = report.benchmarks.find((b) => b.run_name === name && b.aggregate_name === "median");
  if (!row) throw new Error(`no median of ${name} in the benchmark report`);
  return { ns: row.real_time, label: row.label };
};
const game = median("BM_ProductionLateZoneRegion5/repeats:9");
const floor = median("BM_ProductionGmpFloor/repeats:9");
const inputs = JSON.parse(game.label);

const income = new Decimal(inputs.income);
function production() {
  let v = income;
  for (const factor of inputs.factors) v = v.mul(factor);
  for (const percent of inputs.percents) v = v.add(v.div(100).floor().mul(percent));
  v = v.div(100).floor();
  for (const factor of inputs.lastFactors) v = v.mul(factor);
  return v;
}

const result = production();
const expected = new Decimal(inputs.result);
if (Math.abs(result.div(expected).toNumber() - 1) > 1e-9)
  throw new Error(`break_infinity.js gives ${result}, the game ${expected}: not the same formula`);

// Runs of about 0.2 s each, as Google Benchmark's; the sink keeps the results alive.
let sink = 0;
const timeRun = (iterations) => {
  const start = process.hrtime.bigint();
  for (let i = 0; i < iterations; ++i) sink += production().e;
  return Number(process.hrtime.bigint() - start) / iterations;
};
let iterations = 1000;
while (timeRun(iterations) * iterations < 2e8) iterations *= 2;
const runs = Array.from({ length: 9 }, () => timeRun(iterations)).sort((a, b) => a - b);
const js = runs[4];
if (sink === 0) console.log("");

const rows = [
  ["the game (GMP, scratch values)", `${game.ns.toFixed(0)} ns`],
  ["GMP floor (no allocation, no copy)", `${floor.ns.toFixed(0)} ns`],
  [`break_infinity.js ${require("break_infinity.js/package.json").version}, node ${process.version}`, `${js.toFixed(0)} ns`],
  ["the game / break_infinity.js", `${(game.ns / js).toFixed(2)}   (target at most 0.30)`],
  ["GMP floor / break_infinity.js", `${(floor.ns / js).toFixed(2)}`],
];
console.log(`production formula, late zone of region 5 = ${inputs.result} (medians of 9 runs)`);
for (const [what, figure] of rows) console.log(`  ${what.padEnd(44)} ${figure}`);
